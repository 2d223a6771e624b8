/*
 * Swaps the process-wide device facts in the constructor and puts the earlier state back in the
 * destructor. Nested scopes therefore have to end in reverse order. The static builders only fill
 * in facts and inject nothing.
 */
#include "tests/support/DeviceFactsScope.h"

#include "framework/views/ApplicationManager.h"

namespace qor::testsupport {

using runtime::device::DeviceFacts;

DeviceFactsScope::DeviceFactsScope(const DeviceFacts& facts)
{
    // Facts are saved only if injected; an empty m_previous tells the destructor to reset instead
    // of injecting.
    if (DeviceFacts::isInjected())
        m_previous = DeviceFacts::current();
    DeviceFacts::inject(facts);
    // Comes after the injection, so a later tablet test sees the new facts.
    velmora::views::ApplicationManager::resetTabletTest();
}

DeviceFactsScope::~DeviceFactsScope()
{
    if (m_previous)
        DeviceFacts::inject(*m_previous);
    else
        DeviceFacts::reset();
    velmora::views::ApplicationManager::resetTabletTest();
}

DeviceFacts DeviceFactsScope::android(int width, int height, qreal dpi)
{
    return {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), dpi, width, height};
}

DeviceFacts DeviceFactsScope::iphone(const QString& version, int width, int height, qreal dpi)
{
    return {QStringLiteral("iphone os %1 iphone5,2").arg(version), QStringLiteral("IOS 6.4.2"), dpi, width, height};
}

DeviceFacts DeviceFactsScope::ipad(const QString& version, int width, int height, qreal dpi)
{
    return {QStringLiteral("ipad os %1 ipad3,4").arg(version), QStringLiteral("IOS 6.4.2"), dpi, width, height};
}

} // namespace qor::testsupport
