/*
 * Checks that TourScript::parse keeps every well-formed step of a JSON list, counts each malformed
 * one in `refused` and writes one stderr line for it naming the file, the step's position and the
 * field at fault. Text that is not a JSON array gives no script at all, with a line saying so.
 */
#include "platform/host/tour_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using platform::TourScript;

TEST(TourScript, AStepOfTheWrongShapeIsLeftOutWithALineNamingTheField) {
  struct Case {
    const char* step;
    const char* field;
  };
  // Each case pairs a malformed step with the text its log line must carry: wrong types,
  // out-of-range numbers such as a zero duration, a negative wait or huge values, a shot name with
  // parent-directory parts or none at all, an unknown key, and a step that is not an object.
  const Case cases[] = {
      {R"({"drag": [1, 2, 3, 4], "duration": "slow"})", R"("duration")"},
      {R"({"drag": [1, 2, 3, 4], "duration": 1e9})", R"("duration")"},
      {R"({"drag": [1, 2, 3, 4], "duration": 0})", R"("duration")"},
      {R"({"drag": [1, 2, 3]})", R"("drag")"},
      {R"({"drag": [1, 2, 3, "4"]})", R"("drag")"},
      {R"({"wait": "long"})", R"("wait")"},
      {R"({"wait": -1})", R"("wait")"},
      {R"({"wait": 1e12})", R"("wait")"},
      {R"({"tap": [1]})", R"("tap")"},
      {R"({"tap": [1, null]})", R"("tap")"},
      {R"({"tap": 3})", R"("tap")"},
      {R"({"shot": 3})", R"("shot")"},
      {R"({"shot": "../../outside"})", R"("shot")"},
      {R"({"shot": ""})", R"("shot")"},
      {R"({"jump": 1})", R"(has none of)"},
      {R"([1, 2])", R"(is not an object)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    // The bad step sits between two good ones, so it is step 2 counting from 1, and the two kept
    // steps show that only it is dropped.
    const std::string text = std::string(R"([{"wait": 1}, )") + c.step + R"(, {"shot": "end"}])";
    testing::internal::CaptureStderr();
    const auto script = TourScript::parse(text, "tour.json");
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(script);
    EXPECT_EQ(script->refused, 1);
    EXPECT_EQ(script->steps.size(), 2u) << "the good steps stay";
    EXPECT_NE(log.find(std::string("tour.json, step 2: ") + c.field), std::string::npos) << log;
    // Exactly one newline means one line for the refused step and nothing for the good ones.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
  }
}

TEST(TourScript, ReadsEveryKindOfStepAndRefusesWhatIsNoList) {
  const auto script = TourScript::parse(
      R"([{"shot": "home"}, {"tap": "getStarted"}, {"tap": [10, 20.5]}, {"wait": 60},
          {"drag": [1, 2, 3, 4]}, {"drag": [1, 2, 3, 4], "duration": 10}])",
      "tour.json");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->refused, 0);
  ASSERT_EQ(script->steps.size(), 6u);
  EXPECT_EQ(std::get<TourScript::Shot>(script->steps[0]).name, "home");
  EXPECT_EQ(std::get<TourScript::TapControl>(script->steps[1]).identifier, "getStarted");
  EXPECT_EQ(std::get<TourScript::TapPoint>(script->steps[2]).point.y, 20.5);
  EXPECT_EQ(std::get<TourScript::Wait>(script->steps[3]).seconds, 60);
  // A drag without "duration" takes 0.3 seconds.
  EXPECT_EQ(std::get<TourScript::Drag>(script->steps[4]).duration, 0.3);
  EXPECT_EQ(std::get<TourScript::Drag>(script->steps[5]).to.x, 3);

  // An object, truncated text, a bare string and empty text are all refused whole, each with the
  // same message.
  for (const char* text : {"{}", "[", "\"steps\"", ""}) {
    SCOPED_TRACE(text);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(TourScript::parse(text, "tour.json"));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("tour.json is not a JSON array"),
              std::string::npos);
  }
}

}  // namespace
