#pragma once

// "MECHANIC": the inspection-fee lookup form. Five choices (brand, plate code, vehicle type, model year, engine
// power) and the plate number; Submit pushes MechaniqueDetails with the lookup, a plain object of six fields:
//
//   vehicleBrand (brand name), plateNumberTextInput (the plate as typed), code (plate-code name),
//   vehicleType (type urlCode), modelYear (the year, a number), enginePower (engine-power urlCode)
//
// Pushed by the home screen without data. The choices come from the catalogue's inspection lists; the model
// years run from next year down to 1950. Submit stays disabled until all five choices are made. Enter in the
// plate field gives Submit the focus. The form stays alive, with its entries, under the details screen.

#include "framework/views/AbstractView.h"
#include "runtime/collections/ObservableList.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class EnterChain;

class Mechanique : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QVariant vehicleBrands READ vehicleBrands CONSTANT)
    Q_PROPERTY(QVariant codes READ codes CONSTANT)
    Q_PROPERTY(QVariant vehicleTypes READ vehicleTypes CONSTANT)
    Q_PROPERTY(QVariant enginePowers READ enginePowers CONSTANT)
    Q_PROPERTY(QVariant modelYearList READ modelYearListValue NOTIFY modelYearListChanged)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY submitEnabledChanged)
    Q_PROPERTY(int submitWidth READ submitWidth CONSTANT)

public:
    static inline const QString Title = QStringLiteral("MECHANIC");
    static constexpr int kFirstModelYear = 1950;
    // The five choices, by their controls' names, in the order of the lookup.
    static const QStringList& choiceNames();

    explicit Mechanique(QQuickItem* parent = nullptr);
    ~Mechanique() override;

    // One plain object per year, {name: year}, from `year` + 1 down to 1950.
    static runtime::collections::ListPtr modelYearsOf(int year);

    QVariant vehicleBrands() const { return m_vehicleBrands; }
    QVariant codes() const { return m_codes; }
    QVariant vehicleTypes() const { return m_vehicleTypes; }
    QVariant enginePowers() const { return m_enginePowers; }
    runtime::collections::ListPtr modelYearList() const { return m_modelYearList; }
    QVariant modelYearListValue() const;
    // All five choices are made.
    bool submitEnabled() const { return m_submitEnabled; }
    int submitWidth() const;

    // The lookup the controls make now; null while a choice is missing.
    QVariant lookup() const;

    Q_INVOKABLE void submit_clickHandler();

signals:
    void modelYearListChanged();
    void submitEnabledChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Mechanique.ui.qml"); }
    void layoutReady() override;
    void creationCompleteHandler() override;

private:
    Q_DISABLE_COPY(Mechanique)

    QVariant chosen(const QString& control) const;
    void choice_changeHandler();

    QVariant m_vehicleBrands;
    QVariant m_codes;
    QVariant m_vehicleTypes;
    QVariant m_enginePowers;
    runtime::collections::ListPtr m_modelYearList;
    bool m_submitEnabled = false;
    EnterChain* m_chain = nullptr;
};

} // namespace qor::views
