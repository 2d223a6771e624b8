/*
 * Keeps one process-wide, non-owning reference to the application and signals when it is set to a
 * different one.
 */
#include "framework/views/ApplicationModel.h"

#include "framework/views/AbstractMainView.h"

namespace velmora::views {

ApplicationModel& ApplicationModel::instance()
{
    static ApplicationModel* model = new ApplicationModel; // lives for the whole run
    return *model;
}

ApplicationModel::ApplicationModel() = default;

ApplicationModel::~ApplicationModel() = default;

AbstractMainView* ApplicationModel::application() const
{
    // The pointer is stored as a plain QObject, so the cast restores the type.
    return qobject_cast<AbstractMainView*>(m_application.data());
}

void ApplicationModel::setApplication(AbstractMainView* application)
{
    // Setting the same application again emits nothing.
    if (m_application == application)
        return;
    m_application = application;
    emit applicationChanged();
}

} // namespace velmora::views
