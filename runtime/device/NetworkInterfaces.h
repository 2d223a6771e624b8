#pragma once

// The device's network interfaces, named as the mobile runtime names them: an active Wi-Fi interface is "wifi",
// an active cellular one "mobile"; other interfaces keep their system name.
//
//   auto list = runtime::device::NetworkInterfaces::list();
//   if (!list.hasError() && list.hasActive({"wifi", "mobile"})) ...
//
// The provider is injectable: tests install a FakeNetworkInterfaceProvider (given interfaces, or a failing list)
// for the life of a NetworkInterfaces::Override.

#include <QList>
#include <QNetworkInterface>
#include <QString>
#include <QStringList>

#include <memory>

namespace runtime::device {

struct NetworkInterfaceInfo {
    QString name;        // "wifi", "mobile", or the system's own name
    bool active = false; // up and running
    bool operator==(const NetworkInterfaceInfo&) const = default;
};

// The result of listing the interfaces; an error when the list could not be read at all.
struct NetworkInterfaceList {
    QList<NetworkInterfaceInfo> interfaces;
    QString error;

    bool hasError() const { return !error.isEmpty(); }
    QString errorString() const { return error; }
    // True when an active interface's lower-cased name is one of the given names.
    bool hasActive(const QStringList& names) const;
};

class NetworkInterfaceProvider {
public:
    virtual ~NetworkInterfaceProvider();
    virtual NetworkInterfaceList interfaces() const = 0;
};

// The real list, from QNetworkInterface.
class SystemNetworkInterfaceProvider final : public NetworkInterfaceProvider {
public:
    NetworkInterfaceList interfaces() const override;

    // The runtime's name for an interface of the given type and system name: Wi-Fi is "wifi", cellular links
    // (phone network types and the usual cellular driver names) are "mobile"; anything else keeps its name.
    static QString runtimeName(QNetworkInterface::InterfaceType type, const QString& systemName);
};

// A fake for tests: lists the given interfaces, or fails to list them.
class FakeNetworkInterfaceProvider final : public NetworkInterfaceProvider {
public:
    FakeNetworkInterfaceProvider() = default;
    explicit FakeNetworkInterfaceProvider(QList<NetworkInterfaceInfo> interfaces);
    static std::shared_ptr<FakeNetworkInterfaceProvider> failing();

    void setInterfaces(QList<NetworkInterfaceInfo> interfaces);
    void setFailing(bool failing);
    int listCount() const { return m_listCount; } // how often the list was read

    NetworkInterfaceList interfaces() const override;

private:
    QList<NetworkInterfaceInfo> m_interfaces;
    bool m_failing = false;
    mutable int m_listCount = 0;
};

class NetworkInterfaces {
public:
    static NetworkInterfaceList list();
    static std::shared_ptr<NetworkInterfaceProvider> provider();
    // Installs a provider; null goes back to the system's.
    static void setProvider(std::shared_ptr<NetworkInterfaceProvider> provider);

    // Installs a provider for its own lifetime and restores the previous one afterwards.
    class Override {
    public:
        explicit Override(std::shared_ptr<NetworkInterfaceProvider> provider);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        std::shared_ptr<NetworkInterfaceProvider> m_previous;
    };
};

} // namespace runtime::device
