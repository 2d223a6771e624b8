/*
 * Holds one photo source for the menu, offers its name to the layout and hands the whole entry
 * back to the screen on a tap.
 */
#include "app/views/UploadViewPhotosInnerClass1.h"

#include "app/beans/BeanValues.h"
#include "app/views/UploadViewPhotos.h"
#include "framework/utils/Utils.h"
#include "runtime/amf/Value.h"

namespace qor::views {

UploadViewPhotosInnerClass1::UploadViewPhotosInnerClass1(QQuickItem* parent)
    : LayoutItem(parent)
    , m_fontSize(velmora::utils::Utils::incrementFontSize(4))
{
}

UploadViewPhotosInnerClass1::~UploadViewPhotosInnerClass1() = default;

void UploadViewPhotosInnerClass1::layoutReady()
{
    // Only the height follows the layout; the width is set from the cell by
    // UploadViewPhotosMenu::makeEntry.
    followLayoutImplicitSize(Qt::Vertical);
}

void UploadViewPhotosInnerClass1::setEntry(const QVariant& entry)
{
    m_entry = entry;
    emit entryChanged();
}

QString UploadViewPhotosInnerClass1::name() const
{
    return beans::textOf(runtime::amf::field(m_entry, QStringLiteral("name")));
}

void UploadViewPhotosInnerClass1::button_clickHandler()
{
    if (m_outerDocument)
        m_outerDocument->listOfSelection_clickHandler(m_entry);
}

} // namespace qor::views
