#include "shell/clock.h"

#include <QDateTime>
#include <QTimer>

namespace tindrel::shell {

namespace {

class QtOneShot : public OneShotTimer {
 public:
  explicit QtOneShot(std::function<void()> fire) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [fire = std::move(fire)] { fire(); });
  }
  void start(int ms) override { timer_.start(ms); }
  void stop() override { timer_.stop(); }
  bool isActive() const override { return timer_.isActive(); }

 private:
  QTimer timer_;
};

class SystemClock : public Clock {
 public:
  std::int64_t nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
  std::unique_ptr<OneShotTimer> oneShot(std::function<void()> fire) override {
    return std::make_unique<QtOneShot>(std::move(fire));
  }
  void callAfter(int ms, const QObject* context, std::function<void()> fire) override {
    QTimer::singleShot(ms, context, std::move(fire));
  }
};

}  // namespace

Clock& systemClock() {
  static SystemClock clock;
  return clock;
}

}  // namespace tindrel::shell
