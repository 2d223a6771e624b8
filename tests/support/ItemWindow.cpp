/*
 * Sets size and colour on construction, but stays hidden until showExposed() shows it and waits
 * for exposure.
 */
#include "tests/support/ItemWindow.h"

#include <QTest>

namespace qor::testsupport {

ItemWindow::ItemWindow(QSize size, const QColor& color)
{
    resize(size);
    setColor(color);
}

ItemWindow::~ItemWindow() = default;

bool ItemWindow::showExposed()
{
    show();
    return QTest::qWaitForWindowExposed(this);
}

} // namespace qor::testsupport
