#pragma once

// A one-shot timer behind an interface, so that a case that needs a precise moment can step time by hand.
//
//   std::unique_ptr<OneShotTimer> timer(OneShotTimer::create(this));   // a QTimer unless a factory is set
//   connect(timer.get(), &OneShotTimer::timeout, this, &X::fired);
//   timer->start(1000);
//
// Tests: a ManualOneShotTimer fires when advance() has moved it to its interval.
//
//   OneShotTimer::Factory factory = [](QObject* parent) { return new ManualOneShotTimer(parent); };

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace runtime::ui {

class OneShotTimer : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<OneShotTimer*(QObject* parent)>;

    explicit OneShotTimer(QObject* parent = nullptr);
    ~OneShotTimer() override;

    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    // A QTimer-based timer owned by `parent`.
    static OneShotTimer* create(QObject* parent);

signals:
    void timeout();

private:
    Q_DISABLE_COPY(OneShotTimer)
};

class QtOneShotTimer final : public OneShotTimer {
    Q_OBJECT
public:
    explicit QtOneShotTimer(QObject* parent = nullptr);
    ~QtOneShotTimer() override;
    void start(int milliseconds) override;
    void stop() override;
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class ManualOneShotTimer final : public OneShotTimer {
    Q_OBJECT
public:
    explicit ManualOneShotTimer(QObject* parent = nullptr);
    ~ManualOneShotTimer() override;
    void start(int milliseconds) override;
    void stop() override;
    bool isActive() const override { return m_active; }

    // Moves time on; fires (once) when the elapsed time reaches the interval.
    void advance(int milliseconds);
    int interval() const { return m_interval; }
    int elapsed() const { return m_elapsed; }

private:
    bool m_active = false;
    int m_interval = 0;
    int m_elapsed = 0;
};

// The timers of one kind of item (the hold timers of photo tiles, say), which a test can have made by a factory of
// its own while an Override lives:
//
//   OneShotTimerKind& holdTimers();                          // one per kind, a function-local static
//   m_holdTimer = holdTimers().create(this);                 // a QTimer-based timer unless overridden
//   OneShotTimerKind::Override manual(holdTimers(), factory); // in a test; the previous factory comes back after
class OneShotTimerKind {
public:
    OneShotTimer* create(QObject* parent) const { return m_factory ? m_factory(parent) : OneShotTimer::create(parent); }

    class Override {
    public:
        Override(OneShotTimerKind& kind, OneShotTimer::Factory factory)
            : m_kind(kind)
            , m_previous(std::exchange(kind.m_factory, std::move(factory)))
        {
        }
        ~Override() { m_kind.m_factory = std::move(m_previous); }
        Q_DISABLE_COPY(Override)

    private:
        OneShotTimerKind& m_kind;
        OneShotTimer::Factory m_previous;
    };

private:
    OneShotTimer::Factory m_factory;
};

} // namespace runtime::ui
