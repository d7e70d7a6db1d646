/*
 * Fills the dialog from its form, puts the configured contact address into the text and adds a
 * label for two file paths. The label stays hidden until setFileLocations supplies a path, which
 * is stored so that the line can be written again. A language change restores the form's text, so
 * the address and the line are then both redone.
 */
#include "ui/dialogs/dialogabout.h"
#include "ui_dialogabout.h"

#include "updates/serveraddress.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>

namespace {

// The contact address as the form's text writes it.
const QString formContactAddress = QStringLiteral("http://www.tarnivox.example/contact.php");

} // namespace

dialogAbout::dialogAbout(QWidget *parent)
    : QDialog(parent), ui(new Ui::dialogAbout), labelFiles(new QLabel(this)) {
    ui->setupUi(this);
    // Below the description, above the buttons; the paths can be selected and copied.
    labelFiles->setObjectName(QStringLiteral("labelFiles"));
    labelFiles->setWordWrap(true);
    labelFiles->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui->verticalLayout->insertWidget(ui->verticalLayout->indexOf(ui->textBrowser) + 1, labelFiles);
    labelFiles->hide();
    showContactAddress();
}

dialogAbout::~dialogAbout() {
    delete ui;
}

void dialogAbout::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        showContactAddress();
        showFileLocations();
    }
}

void dialogAbout::setFileLocations(const QString &settings, const QString &state) {
    settingsFile = settings;
    stateFile = state;
    showFileLocations();
}

void dialogAbout::showFileLocations() {
    // A language change can come before any path is known; the label then stays hidden.
    if (settingsFile.isEmpty() && stateFile.isEmpty()) {
        return;
    }
    // Both paths go into one arg call, which replaces the markers in a single pass, so a path that
    // itself contains %2 is left as it is.
    labelFiles->setText(
        tr("Your settings are kept in %1 and %2")
            .arg(QDir::toNativeSeparators(settingsFile), QDir::toNativeSeparators(stateFile)));
    labelFiles->show();
}

void dialogAbout::on_pushButton_clicked() {
    hide();
}

void dialogAbout::on_aboutQt_clicked() {
    QMessageBox::aboutQt(this);
}

void dialogAbout::showContactAddress() {
    const QString address = updates::contactUrl().toString();
    if (address == formContactAddress) {
        return;
    }
    QString html = ui->textBrowser->toHtml();
    html.replace(formContactAddress, address.toHtmlEscaped());
    ui->textBrowser->setHtml(html);
}
