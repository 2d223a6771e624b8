/*
 * Gives the base its constructor and destructor; a non-null parent becomes the owner.
 */
#include "app/beans/NotifyingRecord.h"

namespace qor::beans {

NotifyingRecord::NotifyingRecord(QObject* parent)
    : QObject(parent)
{
}

NotifyingRecord::~NotifyingRecord() = default;

} // namespace qor::beans
