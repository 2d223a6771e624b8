#pragma once

// One swatch of the colour picker: a ColorButton (`colorButton`) in the colour's `code`, with a black border. A tap
// shows that colour on the picker.
//
//   auto* swatch = new SelectionColorsInnerClass0(tileLayout);
//   swatch->setOuterDocument(picker);
//   swatch->setData(index, colourRecord);            // a record of the product's modelTypeHasColors

#include <QPointer>
#include <QQuickItem>
#include <QVariant>

namespace qor::Component {
class ColorButton;
}

namespace qor::views {

class SelectionColors;

class SelectionColorsInnerClass0 : public QQuickItem {
    Q_OBJECT
public:
    explicit SelectionColorsInnerClass0(QQuickItem* parent = nullptr);
    ~SelectionColorsInnerClass0() override;

    void setOuterDocument(SelectionColors* outer) { m_outerDocument = outer; }
    SelectionColors* outerDocument() const { return m_outerDocument; }
    void setData(int index, const QVariant& record);
    int index() const { return m_index; }
    QVariant record() const { return m_record; }
    qor::Component::ColorButton* colorButton() const { return m_button; }

    void colorButton_clickHandler();

private:
    Q_DISABLE_COPY(SelectionColorsInnerClass0)

    QPointer<SelectionColors> m_outerDocument;
    qor::Component::ColorButton* m_button = nullptr;
    int m_index = -1;
    QVariant m_record;
};

} // namespace qor::views
