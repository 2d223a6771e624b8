#include "runtime/device/IdleMode.h"

namespace runtime::device {

namespace {

struct State {
    IdleMode::Mode mode = IdleMode::Normal;
    QList<IdleMode::Mode> history;
};

State& state()
{
    static State s;
    return s;
}

} // namespace

void IdleMode::set(Mode mode)
{
    state().mode = mode;
    state().history.append(mode);
}

IdleMode::Mode IdleMode::current()
{
    return state().mode;
}

const QList<IdleMode::Mode>& IdleMode::history()
{
    return state().history;
}

void IdleMode::clearHistory()
{
    state().history.clear();
}

} // namespace runtime::device
