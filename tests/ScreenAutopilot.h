// The one autopilot of the screen tests: a script of "when this screen shows, do that", bounded in time.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QObject>
#include <QTimer>

#include "ModalWatchdog.h"
#include "platform/Form.h"

// Modal screens run event loops of their own, so a test cannot answer them in line: the autopilot
// looks at every turn of the event loop and runs the first rule whose screen is up, in the order
// the rules were given. A screen nothing answers fails the test through the watchdog instead of
// holding the run. Lives for one test, inside its scope.
class ScreenAutopilot {
 public:
  using Check = std::function<bool()>;
  using Step = std::function<void()>;

  ScreenAutopilot() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
    timer_.start();
  }
  ~ScreenAutopilot() { timer_.stop(); }
  ScreenAutopilot(const ScreenAutopilot&) = delete;
  ScreenAutopilot& operator=(const ScreenAutopilot&) = delete;

  // When `when` holds, `then` runs, unless a rule given earlier ran on that turn.
  ScreenAutopilot& When(Check when, Step then) {
    rules_.push_back({std::move(when), std::move(then)});
    return *this;
  }
  // When `form` is visible.
  ScreenAutopilot& WhenShown(TForm* form, Step then) {
    return When([form] { return form->Visible(); }, std::move(then));
  }

  // Runs at every turn, before the rules: for what a test notes whether or not a screen is up.
  ScreenAutopilot& EachTurn(Step step) {
    eachTurn_.push_back(std::move(step));
    return *this;
  }

  // Runs `step` from a timer of its own, as a screen's own timer or a player's click would: a step
  // that opens a modal screen then leaves the rules free to answer it. Only one waits at a time;
  // it stops waiting just before it runs, so the screens it opens see `Waiting()` false.
  void Later(Step step) {
    if (waiting_) return;
    waiting_ = true;
    QTimer::singleShot(0, &timer_, [this, step = std::move(step)] {
      waiting_ = false;
      step();
    });
  }
  bool Waiting() const { return waiting_; }

 private:
  struct Rule {
    Check when;
    Step then;
  };
  void Tick() {
    for (Step& s : eachTurn_) s();
    for (Rule& r : rules_)
      if (r.when()) {
        r.then();
        return;
      }
  }

  QTimer timer_;
  std::vector<Step> eachTurn_;
  std::vector<Rule> rules_;
  bool waiting_ = false;
  ModalWatchdog watchdog_;
};
