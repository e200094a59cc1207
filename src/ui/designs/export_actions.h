#pragma once
// "Print plans…" and "Export 3D model…": each asks where to save with the platform's save
// dialog, writes the file from the live design and reports a failure in a message box.
#include <QString>

#include "materials/price_list.h"
#include "model/units.h"

class QWidget;

namespace tindrel::ui {

class DesignController;

// Both return true when a file was written; false when the user cancelled or writing failed
// (the failure has then been shown to the user).
// The plans price their shopping list from `prices`, the window's prices in use.
bool printPlans(QWidget* parent, const DesignController& controller, model::Units units,
                const materials::PriceList& prices);
// The model of the view the window shows.
bool exportModel(QWidget* parent, const DesignController& controller);

// The writing behind them, without any dialog. False with the reason in `error`, which names
// the file.
bool writePlansFile(const DesignController& controller, model::Units units,
                    const materials::PriceList& prices, const QString& path, QString& error);
bool writeModelFile(const DesignController& controller, const QString& path, QString& error);

}  // namespace tindrel::ui
