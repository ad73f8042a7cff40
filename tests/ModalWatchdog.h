// A bound on every modal loop of a test: past the limit the test fails and the modal forms are cancelled.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QTimer>

#include "platform/Form.h"

// A modal form that nothing closes would hold the run until ctest gives up: past the limit the test
// fails with a message and every modal form is cancelled, again at every turn of the loop, until
// the loops have returned. Lives for one test.
class ModalWatchdog {
 public:
  static constexpr int LimitMs = 120000;

  ModalWatchdog() {
    timer_.setSingleShot(true);
    timer_.setInterval(LimitMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (timer_.isSingleShot()) ADD_FAILURE() << "a modal form was still waiting after " << LimitMs << " ms";
      timer_.setSingleShot(false);
      timer_.setInterval(0);
      for (TForm* f : Application().Forms())
        if (f->Modal() && f->Visible()) f->SetModalResult(mrCancel);
      timer_.start();
    });
    timer_.start();
  }
  ~ModalWatchdog() { timer_.stop(); }
  ModalWatchdog(const ModalWatchdog&) = delete;
  ModalWatchdog& operator=(const ModalWatchdog&) = delete;

 private:
  QTimer timer_;
};
