#pragma once

// Registers every built screen class of the app under its name, so that ViewClass::named("RentACar") resolves to
// the real screen (names not registered show a placeholder screen). Main calls it at construction; the screen
// harness of the tests too. A new screen adds one line to registerScreens().

namespace qor::views {

void registerScreens();

} // namespace qor::views
