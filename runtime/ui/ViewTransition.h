#pragma once

// How the navigator moves from one screen to the next.
//
//   ViewTransition::slide(ViewTransition::Direction::Down, ViewTransition::Mode::Uncover);
//   ViewTransition::fade();
//   ViewTransition::none();
//   ViewTransition{}            // the navigator's default: a slide to the left on push, to the right on pop
//
// Slide modes: Push moves both screens; Cover slides the new screen in over the old one; Uncover slides the old
// screen away and reveals the new one beneath it.

namespace runtime::ui {

struct ViewTransition {
    enum class Kind { Default, None, Slide, Fade };
    enum class Direction { Left, Right, Up, Down };
    enum class Mode { Push, Cover, Uncover };

    static constexpr int kDefaultDuration = 300;

    Kind kind = Kind::Default;
    Direction direction = Direction::Left;
    Mode mode = Mode::Push;
    int duration = kDefaultDuration;

    static ViewTransition slide(Direction direction = Direction::Left, Mode mode = Mode::Push,
                                int duration = kDefaultDuration)
    {
        return {Kind::Slide, direction, mode, duration};
    }
    static ViewTransition fade(int duration = kDefaultDuration)
    {
        return {Kind::Fade, Direction::Left, Mode::Push, duration};
    }
    static ViewTransition none() { return {Kind::None, Direction::Left, Mode::Push, 0}; }
    bool isDefault() const { return kind == Kind::Default; }
};

} // namespace runtime::ui
