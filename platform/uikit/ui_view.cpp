/*
 * Keeps each view's geometry as animated centre, bounds, alpha and transform values and derives
 * its frame from them; parents hold subviews by shared pointer and set the raw superview pointer
 * back. Setters call setNeedsDisplay, which reaches a window only from inside one, and a change of
 * bounds size autoresizes subviews and marks layout for layoutIfNeeded to run down the tree.
 * Drawing enters at drawPlaced, which moves the canvas to a view's presentation position and calls
 * renderInCanvas for background, content, subviews and border. Points convert through the root's
 * coordinates, and hit-testing walks subviews front to back.
 */
#include "platform/uikit/ui_view.h"

#include <algorithm>
#include <cmath>

#include "platform/drawing/canvas.h"
#include "platform/uikit/ui_gesture_recognizer.h"
#include "platform/uikit/ui_view_controller.h"
#include "platform/uikit/ui_window.h"

namespace {

// The rectangle that `bounds` covers in the superview once placed at `center` under `transform`.
CGRect placedFrame(const CGPoint& center, const CGRect& bounds, const CGAffineTransform& t) {
  const CGFloat w = CGRectGetWidth(bounds), h = CGRectGetHeight(bounds);
  if (CGAffineTransformIsIdentity(t))
    return CGRectMake(center.x - w / 2, center.y - h / 2, w, h);
  // With a transform, the four corners are taken relative to the centre, transformed and boxed: a
  // 100 by 50 bounds turned a quarter turn gives a 50 by 100 frame about the same centre.
  CGFloat minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const CGPoint corner : {CGPoint{-w / 2, -h / 2}, CGPoint{w / 2, -h / 2},
                               CGPoint{-w / 2, h / 2}, CGPoint{w / 2, h / 2}}) {
    const CGPoint p = CGPointApplyAffineTransform(corner, t);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  return CGRectMake(center.x + minX, center.y + minY, maxX - minX, maxY - minY);
}

// One axis of an autoresized frame: margins and size that are flexible share the change of the
// superview's size in proportion to their current lengths.
void resizeAxis(CGFloat& origin, CGFloat& length, CGFloat oldTotal, CGFloat newTotal,
                bool flexibleLead, bool flexibleLength, bool flexibleTrail) {
  const CGFloat delta = newTotal - oldTotal;
  // An unchanged size, or a mask with no flexible part on this axis, leaves the frame as it is.
  if (delta == 0 || !(flexibleLead || flexibleLength || flexibleTrail))
    return;
  // The trailing margin is measured against the old superview size, before any share is added.
  const CGFloat trail = oldTotal - origin - length;
  const CGFloat parts[3] = {flexibleLead ? origin : 0, flexibleLength ? length : 0,
                            flexibleTrail ? trail : 0};
  const bool flexible[3] = {flexibleLead, flexibleLength, flexibleTrail};
  const CGFloat total = parts[0] + parts[1] + parts[2];
  const int count = int(flexibleLead) + int(flexibleLength) + int(flexibleTrail);
  CGFloat share[3];
  for (int i = 0; i < 3; ++i)
    share[i] = !flexible[i] ? 0 : (total > 0 ? delta * parts[i] / total : delta / count);
  origin += share[0];
  length += share[1];
}

}  // namespace

UIView::UIView() = default;

UIView::UIView(const CGRect& frame) {
  setFrame(frame);
}

UIView::~UIView() {
  // Subviews and recognisers can outlive this view through other shared pointers, so their back
  // pointers are cleared.
  for (const auto& subview : subviews_)
    subview->superview_ = nullptr;
  for (const auto& recognizer : recognizers_)
    recognizer->view_ = nullptr;
}

CGRect UIView::frame() const {
  return placedFrame(center_.model(), bounds_.model(), transform_.model());
}

CGRect UIView::presentationFrame() const {
  return placedFrame(center_.presentation(), bounds_.presentation(), transform_.presentation());
}

void UIView::setFrame(const CGRect& frame) {
  // Setting the frame it has changes nothing, and marks nothing for drawing.
  setCenter(CGPointMake(CGRectGetMidX(frame), CGRectGetMidY(frame)));
  // Only the size passes into the bounds; their origin, which shifts the drawn content, is kept.
  CGRect bounds = bounds_.model();
  bounds.size = CGSizeMake(CGRectGetWidth(frame), CGRectGetHeight(frame));
  setBounds(bounds);
}

void UIView::setBounds(const CGRect& bounds) {
  // An equal value returns early only while no animation is moving the bounds; otherwise it still
  // goes through set.
  if (bounds == bounds_.model() && !bounds_.isMoving())
    return;
  const CGSize oldSize = bounds_.model().size;
  bounds_.set(bounds);
  // Only a size change autoresizes subviews and asks for layout; a new origin alone just redraws.
  if (!(oldSize == bounds.size)) {
    resizeSubviews(oldSize);
    setNeedsLayout();
  }
  setNeedsDisplay();
}

void UIView::setCenter(const CGPoint& center) {
  if (center == center_.model() && !center_.isMoving())
    return;
  center_.set(center);
  setNeedsDisplay();
}

void UIView::setTransform(const CGAffineTransform& transform) {
  transform_.set(transform);
  setNeedsDisplay();
}

void UIView::setAlpha(CGFloat alpha) {
  alpha_.set(std::clamp(alpha, 0.0, 1.0));
  setNeedsDisplay();
}

void UIView::setHidden(bool hidden) {
  if (hidden_ == hidden)
    return;
  hidden_ = hidden;
  setNeedsDisplay();
}

void UIView::setBackgroundColor(std::optional<UIColor> color) {
  backgroundColor_ = color;
  setNeedsDisplay();
}

void UIView::setContentMode(UIViewContentMode mode) {
  contentMode_ = mode;
  setNeedsDisplay();
}

void UIView::resizeSubviews(const CGSize& oldSize) {
  const CGSize newSize = bounds_.model().size;
  for (const auto& subview : subviews_) {
    const UIViewAutoresizing mask = subview->autoresizingMask_;
    if (mask == UIViewAutoresizingNone)
      continue;
    // Each axis is resized on the subview's current frame, which then goes through setFrame, so
    // the subview's own subviews autoresize in turn.
    CGRect f = subview->frame();
    resizeAxis(f.origin.x, f.size.width, oldSize.width, newSize.width,
               mask & UIViewAutoresizingFlexibleLeftMargin, mask & UIViewAutoresizingFlexibleWidth,
               mask & UIViewAutoresizingFlexibleRightMargin);
    resizeAxis(f.origin.y, f.size.height, oldSize.height, newSize.height,
               mask & UIViewAutoresizingFlexibleTopMargin, mask & UIViewAutoresizingFlexibleHeight,
               mask & UIViewAutoresizingFlexibleBottomMargin);
    subview->setFrame(f);
  }
}

// --- The tree -----------------------------------------------------------------------------------

void UIView::setSuperview(UIView* superview) {
  superview_ = superview;
  setNeedsDisplay();
}

void UIView::addSubview(const std::shared_ptr<UIView>& view) {
  insertSubviewAtIndex(view, subviews_.size());
}

void UIView::insertSubviewAtIndex(const std::shared_ptr<UIView>& view, std::size_t index) {
  if (!view || view.get() == this)
    return;
  const std::shared_ptr<UIView> keep = view;  // removal from the old parent must not free it
  // Moving within the same parent removes the view first, and later entries shift down, so a
  // target index past the old slot drops by one: moving A to 2 in [A, B, C] erases to [B, C], the
  // index becomes 1, giving [B, A, C].
  if (view->superview_ == this) {
    auto it = std::find(subviews_.begin(), subviews_.end(), view);
    const auto oldIndex = static_cast<std::size_t>(it - subviews_.begin());
    subviews_.erase(it);
    if (oldIndex < index)
      --index;
  } else {
    view->removeFromSuperview();
  }
  index = std::min(index, subviews_.size());
  subviews_.insert(subviews_.begin() + static_cast<std::ptrdiff_t>(index), keep);
  // The superview is set after insertion so the redraw mark reaches the window through the new
  // parent.
  keep->setSuperview(this);
  setNeedsLayout();
}

void UIView::insertSubviewBelowSubview(const std::shared_ptr<UIView>& view, const UIView* sibling) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(),
                         [&](const auto& subview) { return subview.get() == sibling; });
  insertSubviewAtIndex(view, static_cast<std::size_t>(it - subviews_.begin()));
}

void UIView::removeFromSuperview() {
  UIView* parent = superview_;
  if (parent == nullptr)
    return;
  // The parent is marked before the link is cut, while the view can still reach the window through
  // it.
  parent->setNeedsDisplay();
  const bool leavesWindow = window() != nullptr;
  // The parent's vector may hold the last owner of this view.
  const std::shared_ptr<UIView> keep = sharedAs<UIView>();  // alive until we are done here
  auto& siblings = parent->subviews_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), keep), siblings.end());
  superview_ = nullptr;
  // The window owns what runs in it: nothing animates on after the view has left it.
  if (leavesWindow)
    endAnimations();
}

void UIView::bringSubviewToFront(const UIView* view) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(),
                         [&](const auto& subview) { return subview.get() == view; });
  if (it == subviews_.end())
    return;
  // Rotating moves the view to the end, which is drawn last and hit-tested first.
  std::rotate(it, it + 1, subviews_.end());
  setNeedsDisplay();
}

void UIView::sendSubviewToBack(const UIView* view) {
  auto it = std::find_if(subviews_.begin(), subviews_.end(),
                         [&](const auto& subview) { return subview.get() == view; });
  if (it == subviews_.end())
    return;
  std::rotate(subviews_.begin(), it, it + 1);
  setNeedsDisplay();
}

bool UIView::isDescendantOfView(const UIView* view) const {
  for (const UIView* v = this; v != nullptr; v = v->superview_) {
    if (v == view)
      return true;
  }
  return false;
}

std::shared_ptr<UIView> UIView::viewWithTag(long tag) {
  // Searches depth first, this view before its subviews, in subview order; the first match wins.
  if (tag_ == tag)
    return sharedAs<UIView>();
  for (const auto& subview : subviews_) {
    if (auto found = subview->viewWithTag(tag))
      return found;
  }
  return nullptr;
}

UIWindow* UIView::window() const {
  return superview_ != nullptr ? superview_->window() : nullptr;
}

UIResponder* UIView::nextResponder() const {
  if (viewController_ != nullptr)
    return viewController_;
  return superview_;
}

// --- Layout -------------------------------------------------------------------------------------

void UIView::setNeedsLayout() {
  needsLayout_ = true;
  setNeedsDisplay();
}

void UIView::layoutIfNeeded() {
  if (needsLayout_) {
    // The flag is cleared before layoutSubviews so a setNeedsLayout made during layout stays set
    // for a later pass.
    needsLayout_ = false;
    layoutSubviews();
  }
  // Layout may add or remove subviews; lay out the ones present now.
  const auto subviews = subviews_;
  for (const auto& subview : subviews)
    subview->layoutIfNeeded();
}

CGSize UIView::sizeThatFits(const CGSize&) const {
  // By default a view fits its current size, so sizeToFit changes nothing.
  return bounds().size;
}

void UIView::sizeToFit() {
  const CGRect old = frame();
  const CGSize size = sizeThatFits(old.size);
  // The frame's origin stays put, so the centre moves: frame (10, 10, 100, 40) fitting 60 by 20
  // becomes (10, 10, 60, 20), centre (60, 30) to (40, 20).
  setFrame(CGRectMake(old.origin.x, old.origin.y, size.width, size.height));
}

// --- Drawing ------------------------------------------------------------------------------------

void UIView::setNeedsDisplay() {
  if (UIWindow* w = window())
    w->markNeedsDisplay();
}

void UIView::drawRect(platform::Canvas&, const CGRect&) {}

void UIView::drawPlaced(platform::Canvas& canvas) {
  const CGFloat alpha = alpha_.presentation();
  // A hidden or fully transparent view skips its whole subtree.
  if (hidden_ || alpha <= 0)
    return;
  platform::Canvas::SavedState saved(canvas);
  const CGPoint center = center_.presentation();
  const CGRect bounds = bounds_.presentation();
  const CGAffineTransform transform = transform_.presentation();
  canvas.translate(center.x, center.y);
  if (!CGAffineTransformIsIdentity(transform))
    canvas.concat(transform);
  // The canvas moves to the centre, turns by the transform about it, then steps back half the
  // size, so the bounds' top-left corner sits at the origin.
  canvas.translate(-CGRectGetWidth(bounds) / 2, -CGRectGetHeight(bounds) / 2);
  // Below full opacity the subtree is drawn into a group faded once as a whole, so overlapping
  // subviews do not show through one another.
  if (alpha < 1) {
    canvas.beginGroup();
    renderInCanvas(canvas);
    canvas.endGroup(alpha);
  } else {
    renderInCanvas(canvas);
  }
}

void UIView::renderInCanvas(platform::Canvas& canvas) {
  const CGRect bounds = bounds_.presentation();
  const CGRect local = CGRectMake(0, 0, CGRectGetWidth(bounds), CGRectGetHeight(bounds));
  const CGFloat radius = layer_.cornerRadius();
  if (backgroundColor_)
    canvas.fill(local, *backgroundColor_, radius);
  {
    platform::Canvas::SavedState saved(canvas);
    // The background is drawn outside this saved state and unclipped; only content and subviews
    // are clipped, with the same corner radius.
    if (layer_.masksToBounds())
      canvas.clip(local, radius);
    // A bounds origin of (0, 100) draws the content 100 points higher, which is how bounds scroll
    // the subtree.
    canvas.translate(-bounds.origin.x, -bounds.origin.y);
    drawRect(canvas, bounds);
    for (const auto& subview : subviews_)
      subview->drawPlaced(canvas);
  }
  if (const CGColorRef& border = layer_.borderColor())
    canvas.strokeInside(local, layer_.borderWidth(), UIColor::colorWithCGColor(*border), radius);
}

// --- Coordinates and hit-testing ----------------------------------------------------------------

namespace {

CGPoint toSuperview(const UIView& view, const CGPoint& p) {
  const CGRect b = view.bounds();
  // A point goes relative to the bounds' centre, through the transform, then onto the centre: with
  // bounds (0, 0, 100, 50), centre (200, 100) and no transform, (0, 0) becomes (150, 75).
  const CGPoint local{p.x - b.origin.x - CGRectGetWidth(b) / 2,
                      p.y - b.origin.y - CGRectGetHeight(b) / 2};
  const CGPoint moved = CGPointApplyAffineTransform(local, view.transform());
  return {view.center().x + moved.x, view.center().y + moved.y};
}

CGPoint fromSuperview(const UIView& view, const CGPoint& p) {
  const CGAffineTransform t = view.transform();
  CGPoint local{p.x - view.center().x, p.y - view.center().y};
  if (!CGAffineTransformIsIdentity(t)) {
    // A transform with zero determinant, such as a scale of 0, has no inverse, so the point
    // becomes NaN.
    const CGFloat det = t.a * t.d - t.b * t.c;
    if (det == 0)
      return {NAN, NAN};
    // The translation comes off first, then the inverse of the 2 by 2 part is applied.
    const CGFloat x = local.x - t.tx, y = local.y - t.ty;
    local = {(t.d * x - t.c * y) / det, (-t.b * x + t.a * y) / det};
  }
  const CGRect b = view.bounds();
  return {local.x + b.origin.x + CGRectGetWidth(b) / 2,
          local.y + b.origin.y + CGRectGetHeight(b) / 2};
}

// In the coordinates of the root of the view's tree (the window's, for a view in a window).
CGPoint toRoot(const UIView& view, CGPoint p) {
  // The root's own geometry is not applied, so the result is in the root's bounds coordinates.
  for (const UIView* v = &view; v->superview() != nullptr; v = v->superview())
    p = toSuperview(*v, p);
  return p;
}

CGPoint fromRoot(const UIView& view, const CGPoint& p) {
  if (view.superview() == nullptr)
    return p;
  // Conversion descends from the root: the superview's coordinates are found first, then this
  // view's.
  return fromSuperview(view, fromRoot(*view.superview(), p));
}

}  // namespace

CGPoint UIView::convertPointToView(const CGPoint& point, const UIView* view) const {
  const CGPoint root = toRoot(*this, point);
  return view != nullptr ? fromRoot(*view, root) : root;
}

CGPoint UIView::convertPointFromView(const CGPoint& point, const UIView* view) const {
  const CGPoint root = view != nullptr ? toRoot(*view, point) : point;
  return fromRoot(*this, root);
}

CGRect UIView::convertRectToView(const CGRect& rect, const UIView* view) const {
  const CGPoint a = convertPointToView(rect.origin, view);
  const CGPoint b = convertPointToView(
      CGPointMake(rect.origin.x + rect.size.width, rect.origin.y + rect.size.height), view);
  // The two converted corners are ordered so width and height stay non-negative when a transform
  // flips an axis.
  return CGRectMake(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                    std::abs(b.y - a.y));
}

bool UIView::pointInside(const CGPoint& point, UIEvent*) const {
  // The point is in this view's bounds coordinates, so it is tested against the bounds with their
  // origin.
  return CGRectContainsPoint(bounds(), point);
}

UIView* UIView::hitTest(const CGPoint& point, UIEvent* event) {
  // A view that is nearly transparent takes no touches, as on the phone.
  if (hidden_ || !userInteractionEnabled_ || alpha_.model() <= 0.01 || !pointInside(point, event))
    return nullptr;
  // Subviews are tried from last to first, topmost first, with the point converted into each one's
  // coordinates.
  for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it) {
    UIView& subview = **it;
    if (UIView* hit = subview.hitTest(fromSuperview(subview, point), event))
      return hit;
  }
  return this;
}

// --- Gestures and wheel -------------------------------------------------------------------------

void UIView::addGestureRecognizer(const std::shared_ptr<UIGestureRecognizer>& recognizer) {
  if (!recognizer || recognizer->view_ == this)
    return;
  // A recogniser belongs to one view: one attached elsewhere is detached there first.
  if (recognizer->view_ != nullptr)
    recognizer->view_->removeGestureRecognizer(recognizer.get());
  recognizer->view_ = this;
  recognizers_.push_back(recognizer);
}

void UIView::removeGestureRecognizer(const UIGestureRecognizer* recognizer) {
  auto it = std::find_if(recognizers_.begin(), recognizers_.end(),
                         [&](const auto& r) { return r.get() == recognizer; });
  if (it == recognizers_.end())
    return;
  (*it)->view_ = nullptr;
  recognizers_.erase(it);
}

bool UIView::gestureRecognizerShouldBegin(UIGestureRecognizer&) {
  return true;
}

bool UIView::scrollWheel(CGFloat steps, bool continuous) {
  return superview_ != nullptr && superview_->scrollWheel(steps, continuous);
}

bool UIView::keyPressed(const UIKey& key) {
  const auto subviews = subviews_;  // an answer may change the tree
  for (auto it = subviews.rbegin(); it != subviews.rend(); ++it) {
    // Subviews are skipped as hitTest would skip them, apart from the point test; the base view
    // never takes a key itself.
    UIView& subview = **it;
    if (subview.hidden_ || !subview.userInteractionEnabled_ || subview.alpha_.model() <= 0.01)
      continue;
    if (subview.keyPressed(key))
      return true;
  }
  return false;
}

// --- Animations ---------------------------------------------------------------------------------

void UIView::animateWithDuration(double duration, const std::function<void()>& animations) {
  animateWithDuration(duration, 0, 0, animations, nullptr);
}

void UIView::animateWithDuration(double duration, const std::function<void()>& animations,
                                 std::function<void(bool)> completion) {
  animateWithDuration(duration, 0, 0, animations, std::move(completion));
}

void UIView::animateWithDuration(double duration, double delay, UIViewAnimationOptions options,
                                 const std::function<void()>& animations,
                                 std::function<void(bool)> completion) {
  using platform::AnimationCurve;
  constexpr AnimationCurve curves[] = {AnimationCurve::easeInOut, AnimationCurve::easeIn,
                                       AnimationCurve::easeOut, AnimationCurve::linear};
  // Bits 16 and 17 of the options pick the curve: CurveEaseOut, 2 << 16, gives index 2, easeOut.
  const AnimationCurve curve = curves[(options >> 16) & 3];
  auto transaction = std::make_shared<platform::AnimationTransaction>(duration, delay, curve,
                                                                      std::move(completion));
  transaction->run(animations ? animations : [] {});
}

bool UIView::tickAnimations(double now, double& nextChange) {
  // Each tick runs before the ||, so every value advances even after an earlier one reported a
  // change.
  bool changed = center_.tick(now);
  changed = bounds_.tick(now) || changed;
  changed = alpha_.tick(now) || changed;
  changed = transform_.tick(now) || changed;
  nextChange = std::min({nextChange, center_.nextChangeTime(now), bounds_.nextChangeTime(now),
                         alpha_.nextChangeTime(now), transform_.nextChangeTime(now)});
  for (const auto& subview : subviews_)
    changed = subview->tickAnimations(now, nextChange) || changed;
  return changed;
}

void UIView::endAnimations() {
  center_.end();
  bounds_.end();
  alpha_.end();
  transform_.end();
  for (const auto& subview : subviews_)
    subview->endAnimations();
}

void UIView::abandonAnimations() {
  center_.abandon();
  bounds_.abandon();
  alpha_.abandon();
  transform_.abandon();
  for (const auto& subview : subviews_)
    subview->abandonAnimations();
}

// --- Helpers ------------------------------------------------------------------------------------

namespace platform {

std::shared_ptr<UIView> findViewWithAccessibilityIdentifier(UIView& root,
                                                            std::string_view identifier) {
  // Hidden or near-transparent subtrees are skipped, with the same 0.01 alpha threshold as
  // hitTest.
  if (root.isHidden() || root.alpha() <= 0.01)
    return nullptr;
  if (root.accessibilityIdentifier() == identifier)
    return std::static_pointer_cast<UIView>(root.shared_from_this());
  for (const auto& subview : root.subviews()) {
    if (auto found = findViewWithAccessibilityIdentifier(*subview, identifier))
      return found;
  }
  return nullptr;
}

CGRect contentRect(UIViewContentMode mode, const CGSize& size, const CGRect& bounds) {
  const CGFloat bw = CGRectGetWidth(bounds), bh = CGRectGetHeight(bounds);
  const CGFloat x0 = CGRectGetMinX(bounds), y0 = CGRectGetMinY(bounds);
  // An empty picture size gives the bounds back, avoiding division by zero below.
  if (size.width <= 0 || size.height <= 0)
    return bounds;
  switch (mode) {
    case UIViewContentModeScaleToFill:
    case UIViewContentModeRedraw:
      return bounds;
    case UIViewContentModeScaleAspectFit:
    case UIViewContentModeScaleAspectFill: {
      // For bounds 200 by 100 and a 50 by 50 picture, sx is 4 and sy 2: fit scales by 2 to 100 by
      // 100 at x 50; fill scales by 4 to 200 by 200 at y -50.
      const CGFloat sx = bw / size.width, sy = bh / size.height;
      const CGFloat s =
          mode == UIViewContentModeScaleAspectFit ? std::min(sx, sy) : std::max(sx, sy);
      const CGFloat w = size.width * s, h = size.height * s;
      return CGRectMake(x0 + (bw - w) / 2, y0 + (bh - h) / 2, w, h);
    }
    default:
      break;
  }
  // The remaining modes place the picture unscaled against an edge, a corner or the centre.
  CGFloat x = x0 + (bw - size.width) / 2, y = y0 + (bh - size.height) / 2;
  // The centred position stays on any axis the mode doesn't pin, so Center keeps both and Top
  // keeps x centred.
  switch (mode) {
    case UIViewContentModeTop:
    case UIViewContentModeTopLeft:
    case UIViewContentModeTopRight:
      y = y0;
      break;
    case UIViewContentModeBottom:
    case UIViewContentModeBottomLeft:
    case UIViewContentModeBottomRight:
      y = y0 + bh - size.height;
      break;
    default:
      break;
  }
  switch (mode) {
    case UIViewContentModeLeft:
    case UIViewContentModeTopLeft:
    case UIViewContentModeBottomLeft:
      x = x0;
      break;
    case UIViewContentModeRight:
    case UIViewContentModeTopRight:
    case UIViewContentModeBottomRight:
      x = x0 + bw - size.width;
      break;
    default:
      break;
  }
  return CGRectMake(x, y, size.width, size.height);
}

}  // namespace platform
