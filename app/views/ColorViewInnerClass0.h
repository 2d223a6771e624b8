#pragma once

// One swatch of the colours screen: a ColorButton (`colorButton`) in the colour's `code`, with a black border. A
// tap shows that colour on the screen.
//
//   auto* swatch = new ColorViewInnerClass0(tileLayout);
//   swatch->setOuterDocument(colorView);
//   swatch->setData(index, colourRecord);            // a record of modelHasColors

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

namespace qor::Component {
class ColorButton;
}

namespace qor::views {

class ColorView;

class ColorViewInnerClass0 : public QQuickItem {
    Q_OBJECT
public:
    explicit ColorViewInnerClass0(QQuickItem* parent = nullptr);
    ~ColorViewInnerClass0() override;

    void setOuterDocument(ColorView* outer) { m_outerDocument = outer; }
    ColorView* outerDocument() const { return m_outerDocument; }
    void setData(int index, const QVariant& record);
    int index() const { return m_index; }
    QVariant record() const { return m_record; }
    qor::Component::ColorButton* colorButton() const { return m_button; }

    // The colour of a record's `code`: a 0xRRGGBB number, or a text ("#rrggbb", "0xRRGGBB", decimal digits or a
    // colour name). Invalid when it is none of these.
    static QColor colorOfCode(const QVariant& code);

    void colorButton_clickHandler();

private:
    Q_DISABLE_COPY(ColorViewInnerClass0)

    QPointer<ColorView> m_outerDocument;
    qor::Component::ColorButton* m_button = nullptr;
    int m_index = -1;
    QVariant m_record;
};

} // namespace qor::views
