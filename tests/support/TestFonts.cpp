/*
 * Registers the Roboto files found on the machine and makes Roboto the application font if at
 * least one could be loaded.
 */
#include "tests/support/TestFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

namespace qor::testsupport {

void useRobotoFont()
{
    static const bool loaded = [] {
        const char* const paths[] = {"/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf",
                                     "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Bold.ttf",
                                     "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Italic.ttf",
                                     "/usr/share/fonts/truetype/roboto/hinted/Roboto-Regular.ttf"};
        // addApplicationFont() returns -1 on failure. The call stands left of `||` so that it runs
        // for each path; with `any` first, loading would stop after the first success.
        bool any = false;
        for (const char* path : paths)
            any = QFontDatabase::addApplicationFont(QString::fromLatin1(path)) >= 0 || any;
        return any;
    }();
    if (loaded)
        QGuiApplication::setFont(QFont(QStringLiteral("Roboto")));
}

} // namespace qor::testsupport
