/*
 * Shows a prepared mail in an editable form with a read-only preview, and hands it to the app
 * server on request. The body is kept twice: as received for sending, and in a stripped form for
 * the preview. send() opens the busy popup and starts the service call, whose result or fault
 * handler closes that popup again and then either leaves the screen or shows the failure popup.
 * Both popups are placed in the skin's overlay rather than inside this view, so leaving or
 * destroying the view has to close them explicitly.
 */
#include "app/views/EmailView.h"

#include "app/beans/CustomerDataBean.h"
#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "framework/components/BusyIndicatorSkin.h"
#include "framework/components/PopUpForm.h"
#include "framework/components/VLTextInput.h"
#include "framework/model/ServicesModel.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/OverlayLayer.h"
#include "runtime/ui/StyleRegistry.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <algorithm>

namespace qor::views {

namespace {

using qor::model::AssetsModel;
using qor::model::DataModel;
using velmora::components::BusyIndicatorSkin;
using velmora::components::PopUpForm;
using velmora::components::VLTextInput;
using velmora::model::FaultHandler;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::views::ApplicationManager;

const QString kQorService = QStringLiteral("qorService");
const QString kSendEmail = QStringLiteral("sendEmail");
const QString kGroup = QStringLiteral("vGroup");
// The order matters: send() turns these names into the first four call arguments, so the service
// receives sender, recipients, copies and subject in this sequence, followed by the body.
const QStringList kInputs = {QStringLiteral("fromTextInput"), QStringLiteral("toTextInput"),
                             QStringLiteral("cCTextInput"), QStringLiteral("subjectTextInput")};

// A document that loads nothing: every picture, style sheet and background it asks for is absent.
class OfflineDocument final : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    // The base implementation can read local files; an invalid QVariant for every type and address
    // ends the lookup here.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

// Changes only the format object passed in, which the callers hold as a copy. The return value
// tells them whether that copy has to be written back.
template <class Format> bool dropBackgroundImage(Format& format)
{
    if (!format.hasProperty(QTextFormat::BackgroundImageUrl))
        return false;
    format.clearProperty(QTextFormat::BackgroundImageUrl);
    return true;
}

// Background pictures of a frame, of its table cells and of its child frames.
void dropFrameBackgrounds(QTextFrame* frame)
{
    QTextFrameFormat format = frame->frameFormat();
    if (dropBackgroundImage(format))
        frame->setFrameFormat(format);
    // The background of a table cell is part of the cell's own character format, so clearing the
    // frame format above does not reach it.
    if (auto* table = qobject_cast<QTextTable*>(frame)) {
        // The loops visit grid positions, not distinct cells: a cell spanning two columns from
        // (0,0) is returned for (0,0) and again for (0,1). The second visit finds the property
        // already gone and writes nothing.
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextCharFormat cellFormat = cell.format();
                if (dropBackgroundImage(cellFormat))
                    cell.setFormat(cellFormat);
            }
        }
    }
    // A table nested in a cell is a child frame of the outer table, so the recursion reaches it
    // too.
    const auto children = frame->childFrames();
    for (QTextFrame* child : children)
        dropFrameBackgrounds(child);
}

QString variantName(const QString& base)
{
    return AssetsModel::variantName(base, AssetsModel::VariantRule::ActionBarIcon);
}

// A missing or non-numeric style value reads as 0, which openBusyIndicator() takes as "not set".
qreal styleValue(const QString& name)
{
    return runtime::ui::StyleRegistry::instance().value(QStringLiteral("global"), name).toReal();
}

} // namespace

const QStringList& EmailView::linkSchemes()
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto")};
    return schemes;
}

// Parses the body into a document, edits that document and writes it out as HTML again. What Qt's
// rich text has no place for, such as scripts, is already lost in the parsing.
QString EmailView::offlineHtml(const QString& html)
{
    OfflineDocument document;
    document.setHtml(html);
    dropFrameBackgrounds(document.rootFrame());
    struct Span {
        int position;
        int length;
    };
    // Pictures are only noted during the walk and removed after it, because a removal shifts all
    // later text. With pictures of length 1 at 4 and 9, removing the first would move the second
    // to 8; going backwards, both positions hold.
    QList<Span> pictures;
    QTextCursor cursor(&document);
    // This walk goes through the whole document, including the text blocks inside table cells.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat blockFormat = block.blockFormat();
        if (dropBackgroundImage(blockFormat)) {
            cursor.setPosition(block.position());
            cursor.setBlockFormat(blockFormat);
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextCharFormat charFormat = fragment.charFormat();
            // In the text a picture is a placeholder character with an image format. The
            // fragment's length is stored too, since equal neighbouring pictures can share one
            // fragment.
            if (charFormat.isImageFormat()) {
                pictures.append({fragment.position(), fragment.length()});
            } else if (dropBackgroundImage(charFormat)) {
                cursor.setPosition(fragment.position());
                // Moving with KeepAnchor selects exactly this fragment, so the changed format does
                // not spill over to its neighbours.
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                cursor.setCharFormat(charFormat);
            }
        }
    }
    // From the end, so that the positions of the pictures before stay right.
    std::for_each(pictures.crbegin(), pictures.crend(), [&cursor](const Span& span) {
        cursor.setPosition(span.position);
        cursor.setPosition(span.position + span.length, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    });
    return document.toHtml();
}

EmailView::EmailView(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    // The icon names and the font size are set here because the properties built on them are
    // declared CONSTANT: the layout is never told of a later change.
    m_homeIconName = variantName(QStringLiteral("homeIcon"));
    m_sendIconName = variantName(QStringLiteral("sendIconEmail"));
    m_sendLabelFontSize = velmora::utils::Utils::decrementFontSize(3);
}

EmailView::~EmailView()
{
    // showFailure() sets no parent object on its popup, so the destruction of this view alone is
    // not relied on to remove it.
    closeBusyIndicator();
    if (m_popUp)
        m_popUp->close(false);
}

QUrl EmailView::homeIconSource() const
{
    return AssetsModel::picture(m_homeIconName).url();
}

QUrl EmailView::sendIconSource() const
{
    return AssetsModel::picture(m_sendIconName).url();
}

VLTextInput* EmailView::input(const QString& objectName) const
{
    return childAs<VLTextInput>(objectName);
}

// Gives a null string when the layout has no such input; send() turns that into "" like any other
// null text.
QString EmailView::inputText(const QString& objectName) const
{
    const auto* field = input(objectName);
    return field ? field->text() : QString();
}

// The pointer can still refer to an indicator that has been closed but not yet deleted, hence the
// additional isOpen() test.
BusyIndicatorSkin* EmailView::busyIndicator() const
{
    return m_busyIndicator && m_busyIndicator->isOpen() ? m_busyIndicator.data() : nullptr;
}

PopUpForm* EmailView::popUp() const
{
    return m_popUp && m_popUp->isOpen() ? m_popUp.data() : nullptr;
}

void EmailView::layoutReady()
{
    AbstractView::layoutReady();
    QList<QQuickItem*> buttons;
    for (const auto* name : {"homeImage", "additionalIcon"}) {
        if (auto* button = child(QString::fromLatin1(name)))
            buttons.append(button);
    }
    setActionContent(buttons);
}

void EmailView::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    m_data = EmailData::from(viewData());
    // The stripped copy is for display only. m_data.content keeps its pictures, and send() mails
    // that one.
    m_previewHtml = offlineHtml(m_data.content);
    emit previewHtmlChanged();
    if (auto* subject = input(QStringLiteral("subjectTextInput")))
        subject->setText(m_data.subject);
    // With no customer the sender input is left as the layout made it.
    if (const auto customer = DataModel::instance().customer()) {
        if (auto* from = input(QStringLiteral("fromTextInput")))
            from->setText(customer->email());
    }
}

void EmailView::onDeactivated()
{
    AbstractView::onDeactivated();
    // Whatever is still waiting belongs to this screen alone: nothing of it stays over the next one.
    closeBusyIndicator();
    if (m_popUp)
        m_popUp->close(false);
}

// A layout without the group counts as height 0, which showFailure() can still calculate with.
qreal EmailView::groupHeight() const
{
    const QQuickItem* group = child(kGroup);
    return group ? group->height() : 0;
}

// ---- taps

void EmailView::homeImage_clickHandler()
{
    popToFirstView();
}

void EmailView::additionalIcon_clickHandler()
{
    send();
}

void EmailView::preview_linkActivated(const QString& link)
{
    runtime::services::UrlOpener::instance()->open(link, {}, linkSchemes());
}

// ---- sending

void EmailView::send()
{
    // Opened before the call, so that an answer delivered while callService() is still running
    // already finds the popup to close.
    openBusyIndicator();
    QVariantList arguments;
    for (const QString& name : kInputs) {
        const QString text = inputText(name);
        arguments.append(text.isNull() ? QStringLiteral("") : text); // an input left empty sends "", not null
    }
    arguments.append(m_data.content);
    // The details of a fault are not used: every fault ends in the same message.
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), kQorService, kSendEmail,
        FaultHandler(this, [this](const velmora::model::Fault&, const ResultHandler&) { sendEmailFault(); }),
        ResultHandler(this, [this](const QVariant& result) { sendEmailResult(result); }), arguments);
}

void EmailView::sendEmailResult(const QVariant& result)
{
    closeBusyIndicator();
    // The type is compared before the text because toString() also converts other types: a byte
    // array holding "send" would give the same text, yet it counts as a failure here. An invalid
    // result fails the type test as well.
    if (result.metaType() != QMetaType::fromType<QString>() || result.toString() != SentAnswer) {
        // Not sent after all: the screen stays as it is, as after a fault.
        showFailure();
        return;
    }
    ApplicationManager::hideBusyIndicator();
    popView();
}

void EmailView::sendEmailFault()
{
    closeBusyIndicator();
    showFailure();
}

void EmailView::openBusyIndicator()
{
    // Without a skin there is no overlay to open in; sending then goes on with no busy popup.
    auto* skin = ApplicationManager::skin();
    if (!skin)
        return;
    // Keeps at most one indicator. A second one would overwrite m_busyIndicator, and the first
    // could no longer be closed from here.
    closeBusyIndicator();
    auto* indicator = new BusyIndicatorSkin;
    indicator->setParent(this);
    const qreal container = styleValue(QStringLiteral("busyIndicatorContainerWidth"));
    const qreal spinner = styleValue(QStringLiteral("busyIndicatorWidth"));
    if (container > 0)
        indicator->setSize({container, container});
    if (spinner > 0)
        indicator->setBusyIndicatorWidth(spinner);
    indicator->init(false, {});
    indicator->open(skin->overlay());
    // Only the horizontal centre comes from this view; the vertical position is a fixed distance
    // in the overlay. For a view 400 wide at overlay x 0 and an indicator 100 wide, x is 200 - 50
    // = 150 and y is 10.
    const QPointF centre = mapToItem(skin->overlay(), QPointF(width() / 2, 0));
    indicator->setPosition({centre.x() - indicator->width() / 2, qreal(BusyTop)});
    m_busyIndicator = indicator;
}

void EmailView::closeBusyIndicator()
{
    if (!m_busyIndicator)
        return;
    // deleteLater() keeps the object alive until control returns to the event loop, so a handler
    // still running on it can finish. Clearing the pointer at once makes a second call do nothing.
    m_busyIndicator->close();
    m_busyIndicator->deleteLater();
    m_busyIndicator.clear();
}

void EmailView::showFailure()
{
    auto* skin = ApplicationManager::skin();
    if (!skin)
        return;
    // An earlier failure popup is closed first, so that repeated failures do not pile up.
    if (m_popUp)
        m_popUp->close(false);
    auto* popup = new PopUpForm;
    popup->setButtons(true, false);
    popup->setMessage(FailureMessage);
    popup->setWidth(width() - velmora::skins::ApplicationSkin::kPopUpMargin);
    popup->open(skin->overlay());
    const QPointF centre = mapToItem(skin->overlay(), QPointF(width() / 2, 0));
    // Measured in the overlay: a group height of 400 gives y = 200 - 30 = 170, and a missing group
    // gives -30.
    popup->setPosition({centre.x() - popup->width() / 2, groupHeight() / 2 - 30});
    popup->setHeight(popup->implicitHeight());
    // The implicit height can still change after opening, so the height follows it. With the popup
    // itself as context, the connection ends together with the popup and the captured pointer is
    // not used afterwards.
    connect(popup, &QQuickItem::implicitHeightChanged, popup, [popup] { popup->setHeight(popup->implicitHeight()); });
    m_popUp = popup;
}

} // namespace qor::views
