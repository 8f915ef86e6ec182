#pragma once

#include <string>

// A failure reported to the code that asked for something: where it comes from (`domain`), its
// code there and a sentence a user can read.
class NSError {
 public:
  NSError(std::string domain, long code, std::string localizedDescription)
      : domain_(std::move(domain)), code_(code), description_(std::move(localizedDescription)) {}

  const std::string& domain() const { return domain_; }
  long code() const { return code_; }
  const std::string& localizedDescription() const { return description_; }

 private:
  std::string domain_;
  long code_;
  std::string description_;
};

// The domain of errors that carry a POSIX error number as their code.
inline constexpr const char* NSPOSIXErrorDomain = "NSPOSIXErrorDomain";
