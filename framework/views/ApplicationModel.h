#pragma once

// Holds the running application so that framework code can reach the navigator and the skin.
//
//   velmora::views::ApplicationModel::instance().application();   // the AbstractMainView, set at pre-initialisation
//
// The one instance is made at first use; the class cannot be constructed elsewhere. The application is held as a
// guarded pointer: it reads null once the application object is gone (tests make several in one run).

#include <QObject>
#include <QPointer>

namespace velmora::views {

class AbstractMainView;

class ApplicationModel : public QObject {
    Q_OBJECT
public:
    static ApplicationModel& instance();
    ~ApplicationModel() override;

    AbstractMainView* application() const;
    void setApplication(AbstractMainView* application);

signals:
    void applicationChanged();

private:
    ApplicationModel();
    Q_DISABLE_COPY(ApplicationModel)

    QPointer<QObject> m_application;
};

} // namespace velmora::views
