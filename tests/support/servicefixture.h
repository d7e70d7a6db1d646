#pragma once

// Each case with a calculator service of its own in a temporary folder made the current one,
// the engine's shared tables emptied first. A suite derives from it beside QObject and calls
// startService() from init() and stopService() from cleanup().

#include "service/qtcalc.h"
#include "tests/support/enginetables.h"
#include "tests/support/folderfixture.h"

#include <QSignalSpy>
#include <QString>

#include <memory>

namespace testsupport {

class serviceFixture : public folderFixture {
protected:
    void startService() {
        enterTemporaryFolder();
        clearEngineTables();
        service = std::make_unique<QTCalc>(outputAuto, angleRadians);
    }
    void stopService() {
        service.reset();
        leaveTemporaryFolder();
    }
    // A new service on emptied tables, as a new start of the program has.
    void recreateService() {
        service.reset();
        clearEngineTables();
        service = std::make_unique<QTCalc>(outputAuto, angleRadians);
    }
    // Calculates expr and returns the one result emitted; failed tells whether it was an
    // error.
    QString evaluate(const QString &expr, bool *failed = nullptr) {
        QSignalSpy results(service.get(), &QTCalc::result);
        service->calculate(expr);
        if (results.count() != 1) {
            return QStringLiteral("<%1 results>").arg(results.count());
        }
        if (failed != nullptr) {
            *failed = results.at(0).at(1).toBool();
        }
        return results.at(0).at(0).toString();
    }

    std::unique_ptr<QTCalc> service;
};

} // namespace testsupport
