#include "runtime/device/NetworkInterfaces.h"

namespace runtime::device {

namespace {

const char* const kListFailed = "The network interfaces could not be listed.";

// Driver names under which phones expose their cellular data links; Qt types most of them as unknown or PPP.
const char* const kCellularPrefixes[] = {"rmnet", "ccmni", "pdp_ip", "wwan", "cdma_rmnet", "v4-rmnet", "usb_rmnet"};

std::shared_ptr<NetworkInterfaceProvider>& currentProvider()
{
    static std::shared_ptr<NetworkInterfaceProvider> provider;
    return provider;
}

} // namespace

bool NetworkInterfaceList::hasActive(const QStringList& names) const
{
    for (const auto& info : interfaces) {
        if (info.active && names.contains(info.name.toLower()))
            return true;
    }
    return false;
}

NetworkInterfaceProvider::~NetworkInterfaceProvider() = default;

QString SystemNetworkInterfaceProvider::runtimeName(QNetworkInterface::InterfaceType type, const QString& systemName)
{
    switch (type) {
    case QNetworkInterface::Wifi:
        return QStringLiteral("wifi");
    case QNetworkInterface::Phonet:
    case QNetworkInterface::Ieee80216:
        return QStringLiteral("mobile");
    default:
        break;
    }
    for (const char* prefix : kCellularPrefixes) {
        if (systemName.startsWith(QLatin1String(prefix)))
            return QStringLiteral("mobile");
    }
    return systemName;
}

NetworkInterfaceList SystemNetworkInterfaceProvider::interfaces() const
{
    NetworkInterfaceList result;
    const auto all = QNetworkInterface::allInterfaces();
    // Every device has at least its loopback interface: an empty list means the list could not be read.
    if (all.isEmpty()) {
        result.error = QString::fromLatin1(kListFailed);
        return result;
    }
    for (const auto& iface : all) {
        const auto flags = iface.flags();
        const bool active = flags.testFlag(QNetworkInterface::IsUp) && flags.testFlag(QNetworkInterface::IsRunning);
        result.interfaces.append({runtimeName(iface.type(), iface.name()), active});
    }
    return result;
}

FakeNetworkInterfaceProvider::FakeNetworkInterfaceProvider(QList<NetworkInterfaceInfo> interfaces)
    : m_interfaces(std::move(interfaces))
{
}

std::shared_ptr<FakeNetworkInterfaceProvider> FakeNetworkInterfaceProvider::failing()
{
    auto fake = std::make_shared<FakeNetworkInterfaceProvider>();
    fake->setFailing(true);
    return fake;
}

void FakeNetworkInterfaceProvider::setInterfaces(QList<NetworkInterfaceInfo> interfaces)
{
    m_interfaces = std::move(interfaces);
}

void FakeNetworkInterfaceProvider::setFailing(bool failing)
{
    m_failing = failing;
}

NetworkInterfaceList FakeNetworkInterfaceProvider::interfaces() const
{
    ++m_listCount;
    NetworkInterfaceList result;
    if (m_failing)
        result.error = QString::fromLatin1(kListFailed);
    else
        result.interfaces = m_interfaces;
    return result;
}

NetworkInterfaceList NetworkInterfaces::list()
{
    return provider()->interfaces();
}

std::shared_ptr<NetworkInterfaceProvider> NetworkInterfaces::provider()
{
    auto& current = currentProvider();
    if (!current)
        current = std::make_shared<SystemNetworkInterfaceProvider>();
    return current;
}

void NetworkInterfaces::setProvider(std::shared_ptr<NetworkInterfaceProvider> provider)
{
    currentProvider() = std::move(provider);
}

NetworkInterfaces::Override::Override(std::shared_ptr<NetworkInterfaceProvider> provider)
    : m_previous(currentProvider())
{
    setProvider(std::move(provider));
}

NetworkInterfaces::Override::~Override()
{
    setProvider(std::move(m_previous));
}

} // namespace runtime::device
