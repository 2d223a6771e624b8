/*
 * Construction only passes the parent to QObject; the accessors are inline.
 */
#include "app/beans/AllDataBean.h"

namespace qor::beans {

AllDataBean::AllDataBean(QObject* parent)
    : QObject(parent)
{
}

AllDataBean::~AllDataBean() = default;

} // namespace qor::beans
