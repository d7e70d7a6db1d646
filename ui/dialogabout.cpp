/*
 * Fills the dialog from its form and swaps the form's contact address for the one
 * updates::contactUrl gives. The swap works on the text browser's HTML, and is repeated after
 * every language change because retranslateUi restores the form's text.
 */
#include "ui/dialogabout.h"
#include "ui_dialogabout.h"

#include "updates/updatechecker.h"

#include <QEvent>
#include <QMessageBox>

namespace {

// The contact address as the form's text writes it.
const QString formContactAddress = QStringLiteral("http://www.tarnivox.example/contact.php");

} // namespace

dialogAbout::dialogAbout(QWidget *parent) : QDialog(parent), ui(new Ui::dialogAbout) {
    ui->setupUi(this);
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
    }
}

void dialogAbout::on_pushButton_clicked() {
    hide();
}

void dialogAbout::on_aboutQt_clicked() {
    QMessageBox::aboutQt(this);
}

void dialogAbout::showContactAddress() {
    const QString address = updates::contactUrl().toString();
    if (address == formContactAddress)
        return;
    QString html = ui->textBrowser->toHtml();
    // The address is escaped because it goes into HTML, where a plain & would start an entity.
    html.replace(formContactAddress, address.toHtmlEscaped());
    ui->textBrowser->setHtml(html);
}
