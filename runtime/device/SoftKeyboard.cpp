#include "runtime/device/SoftKeyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethod>

namespace runtime::device {

namespace {

QPointer<SoftKeyboard>& installed()
{
    static QPointer<SoftKeyboard> keyboard;
    return keyboard;
}

} // namespace

SoftKeyboard::SoftKeyboard(QObject* parent)
    : QObject(parent)
{
}

SoftKeyboard::~SoftKeyboard() = default;

SoftKeyboard* SoftKeyboard::instance()
{
    auto& keyboard = installed();
    if (!keyboard)
        keyboard = new QtSoftKeyboard(QCoreApplication::instance());
    return keyboard;
}

SoftKeyboard::Override::Override(SoftKeyboard* keyboard)
    : m_previous(installed())
{
    installed() = keyboard;
}

SoftKeyboard::Override::~Override()
{
    installed() = m_previous;
}

QtSoftKeyboard::QtSoftKeyboard(QObject* parent)
    : SoftKeyboard(parent)
{
    if (auto* method = QGuiApplication::inputMethod()) {
        connect(method, &QInputMethod::visibleChanged, this,
                [this, method] { emit visibleChanged(method->isVisible()); });
    }
}

QtSoftKeyboard::~QtSoftKeyboard() = default;

bool QtSoftKeyboard::isVisible() const
{
    auto* method = QGuiApplication::inputMethod();
    return method && method->isVisible();
}

void QtSoftKeyboard::hide()
{
    if (auto* method = QGuiApplication::inputMethod())
        method->hide();
}

RecordingSoftKeyboard::RecordingSoftKeyboard(QObject* parent)
    : SoftKeyboard(parent)
{
}

RecordingSoftKeyboard::~RecordingSoftKeyboard() = default;

void RecordingSoftKeyboard::hide()
{
    ++m_hideRequests;
    setVisible(false);
}

void RecordingSoftKeyboard::setVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    emit visibleChanged(visible);
}

} // namespace runtime::device
