#pragma once
// While one lives, standard error goes nowhere. The libraries under SDL
// report a missing display or sound card with lines of their own; the front
// end says what matters once, in one line, after the attempt.
namespace korvo::app {

class QuietStandardError {
 public:
  QuietStandardError();
  ~QuietStandardError();
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;  // the real standard error, put back at the end
};

}  // namespace korvo::app
