/*
 * A reusable modal box with two texts, two caption-set buttons and Cancel. Each button disables
 * itself and hides the box, and RunAskBox reads which button was disabled to get its answer. The
 * box is then unloaded, so the next call gets a new one with every button enabled.
 */
#include "shell/frm_ask.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "shell/useful_controls.h"
#include "widgets/forms.h"

namespace kz {

frmAsk::frmAsk() : KzForm(QStringLiteral("frmAsk"))
{
    setWindowTitle(QStringLiteral("Kelvorzun"));
    lblInfo1 = new QLabel(this);
    lblInfo1->setObjectName(QStringLiteral("lblInfo1"));
    lblInfo2 = new QLabel(this);
    lblInfo2->setObjectName(QStringLiteral("lblInfo2"));
    cmdFunc1 = new QPushButton(this);
    cmdFunc1->setObjectName(QStringLiteral("cmdFunc1"));
    cmdFunc2 = new QPushButton(this);
    cmdFunc2->setObjectName(QStringLiteral("cmdFunc2"));
    // Its caption means "Cancel".
    cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    for (QLabel* label : {lblInfo1, lblInfo2})
        label->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdFunc1);
    buttons->addWidget(cmdFunc2);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblInfo1);
    layout->addWidget(lblInfo2);
    layout->addLayout(buttons);

    // Each button marks itself by disabling itself; the caller reads the mark.
    for (QPushButton* button : {cmdFunc1, cmdFunc2, cmdCancel}) {
        connect(button, &QPushButton::clicked, this, [this, button] {
            // Hiding ends showModal, and RunAskBox then reads the disabled button.
            button->setEnabled(false);
            hide();
        });
    }
    // Esc goes to Cancel through this.
    setCancelButton(cmdCancel);
}

Integer RunAskBox(const QString& text1, const QString& text2, const QString& caption1, const QString& caption2)
{
    auto& box = widgets::Forms::instance<frmAsk>();
    box.lblInfo1->setText(text1);
    box.lblInfo2->setText(text2);
    box.cmdFunc1->setText(caption1);
    box.cmdFunc2->setText(caption2);
    // Sized for its texts before it is centred, or it would grow off the
    // middle once shown.
    box.adjustSize();
    CentreForm(&box);
    box.showModal();
    // No disabled button, as after Esc or the frame's close, leaves 0.
    Integer result = 0;
    if (!box.cmdFunc1->isEnabled())
        result = 1;
    else if (!box.cmdFunc2->isEnabled())
        result = 2;
    // Unloaded so that the next box starts with all three buttons enabled.
    widgets::Forms::unload(box);
    return result;
}

}  // namespace kz
