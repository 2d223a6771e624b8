#pragma once

// Roboto as the application font, so that text measures as on the devices (the offscreen platform's default font
// is another one). Loads the faces once; without them installed the default font stays.

namespace qor::testsupport {

void useRobotoFont();

} // namespace qor::testsupport
