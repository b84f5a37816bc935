#include "about_box.h"

#include "gt_form.h"
#include "platform/single_instance.h"

#include <QTimer>

namespace {

const QString title = "Info Jubelbote";
constexpr quint32 bringForwardMessage = 0x8190;
constexpr quint64 bringForwardWParam = 99;

} // namespace

TAboutBox::TAboutBox(TGTForm& gtForm, QWidget* parent)
    : QDialog(parent), GTForm(gtForm), receiver(new WindowMessageReceiver(this)) {
    setObjectName("AboutBox");
    setWindowTitle(title);
    FormCreate();
}

void TAboutBox::FormCreate() {
    connect(receiver, &WindowMessageReceiver::messageArrived, this,
            [this](quint32 message, quint64 wParam, qint64) { messageArrived(message, wParam); });
    receiver->listen(title);
    GTForm.AnzeigeTimer->start();
}

void TAboutBox::messageArrived(quint32 message, quint64 wParam) {
    if (message == bringForwardMessage && wParam == bringForwardWParam)
        GTForm.anzeigen(true);
}
