/*
 * Keeps one tile's picture, name and enabled state in step with the category it is given.
 * setCategory() stores the record and asks for its normal picture; the touch handlers then switch
 * between the record's two pictures through showPicture(), and a finger lifted on the tile pushes
 * BrandsList with that same record through the outer screen. When the picture element reports
 * ready, itemIcon_statusHandler() settles the icon size. The outer screen is held weakly, so
 * without it touches still change pictures but open nothing.
 */
#include "app/views/CategorieListInnerClass0.h"

#include "app/views/BrandsList.h"
#include "app/views/CategorieList.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"

namespace qor::views {

namespace {

using velmora::utils::CacheManager;
using velmora::views::ApplicationManager;

constexpr int kImageReady = 1; // QQuickImageBase::Ready

} // namespace

CategorieListInnerClass0::CategorieListInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
{
    m_nameFontSize = velmora::utils::Utils::incrementFontSize(3);
    ensureLayout();
}

CategorieListInnerClass0::~CategorieListInnerClass0() = default;

// On Android the small-screen test comes first, so a small dense screen still gets 75 by 75. A
// larger dense one gets the invalid QSize, which itemIcon_statusHandler() sees as empty and
// replaces with the picture's source size.
QSize CategorieListInnerClass0::pictureSize()
{
    if (ApplicationManager::isAndroid()) {
        if (ApplicationManager::isSmallScreen())
            return {75, 75};
        if (!ApplicationManager::isDenseScreen())
            return {144, 144};
        return {};
    }
    return ApplicationManager::isTablet() ? QSize(144, 144) : QSize(200, 200);
}

void CategorieListInnerClass0::layoutReady()
{
    if (auto* root = layoutRoot()) {
        connect(root, &QQuickItem::implicitWidthChanged, this, &CategorieListInnerClass0::followLayoutSize);
        connect(root, &QQuickItem::implicitHeightChanged, this, &CategorieListInnerClass0::followLayoutSize);
    }
    followLayoutSize();
}

void CategorieListInnerClass0::followLayoutSize()
{
    if (auto* root = layoutRoot())
        setImplicitSize(root->implicitWidth(), root->implicitHeight());
}

void CategorieListInnerClass0::setOuterDocument(CategorieList* outer)
{
    m_outerDocument = outer;
}

void CategorieListInnerClass0::setCategory(const QVariant& category)
{
    m_category = category;
    const QVariant name = runtime::amf::field(category, QStringLiteral("name"));
    m_name = name.isValid() && !runtime::amf::isNull(name) ? name.toString() : QString();
    // The comparison is exact and case-sensitive, so "Trucks" stays enabled; a missing or null
    // name becomes empty and is enabled too.
    m_groupEnabled = m_name != DisabledCategory;
    emit categoryChanged();
    showPicture("icon");
}

void CategorieListInnerClass0::showPicture(const char* field)
{
    m_showsSelected = qstrcmp(field, "selectedIcon") == 0;
    auto* element = itemIcon();
    const auto bytes = runtime::amf::bytesOf(runtime::amf::field(m_category, QString::fromLatin1(field)));
    if (!bytes)
        CacheManager::instance().clearPicture(element);
    else
        CacheManager::instance().loadFromCache(bytes, element, CacheGroup);
}

void CategorieListInnerClass0::vGroup_mouseDownHandler()
{
    showPicture("selectedIcon");
}

void CategorieListInnerClass0::vGroup_mouseOutHandler()
{
    // Moving out after a release finds the normal picture already chosen, so it is not asked for
    // again.
    if (m_showsSelected)
        showPicture("icon");
}

void CategorieListInnerClass0::vGroup_mouseUpHandler()
{
    showPicture("icon");
    if (m_outerDocument && m_groupEnabled)
        m_outerDocument->pushView(runtime::ui::ViewClass::of<BrandsList>(), m_category);
}

void CategorieListInnerClass0::itemIcon_statusHandler(int status)
{
    auto* element = itemIcon();
    if (status != kImageReady || !element)
        return;
    QSizeF size = pictureSize();
    if (size.isEmpty())
        size = element->property("sourceSize").toSizeF();
    if (m_iconSize == size)
        return;
    m_iconSize = size;
    emit iconSizeChanged();
}

} // namespace qor::views
