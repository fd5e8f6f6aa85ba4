// FormPage: the controls' design-time state, their registration and wiring.
#include "outline/form_page.h"

namespace velund {

// The constructor only gives the controls their design-time state: the kind buttons' hints, the
// start-up circle's editor layout and the two frame panels. After that it registers the controls
// and then wires the handlers.
FormPage::FormPage(PageContext& ctx) : ctx_(ctx) {
    SpeedButton4.setHint("Ломанная линия(для истинных извращенцев)");
    SpeedButton5.setHint("Правильный многоугольник");
    SpeedButton6.setHint("Эллипс");
    SpeedButton7.setHint("Окружность");
    SpeedButton8.setHint("Прямоугольник");

    // The editor as it suits the start-up circle: one radius box.
    Control* const hidden[] = {&Label11,   &Edit7,     &UpDown7,  &Label12, &Edit8,
                               &UpDown8,   &Label13,   &Edit9,    &UpDown9, &label3,
                               &spinedit2, &CheckBox2, &CheckBox7};
    // Only the single radius row (Label10, Edit6, UpDown6) stays visible. The Y radius,
    // segment-end and corner boxes are hidden, and so are CheckBox2 and CheckBox7, which belong
    // only to outlines made of segments.
    for (Control* c : hidden)
        c->setVisible(false);

    // The line panel shows; the picture panel waits below it until
    // "Рамка из рисунков" moves it into the line panel's place.
    Panel2.setBounds({8, 40, 185, 130});
    // Panel1 has Panel2's width and height and sits 136 pixels lower (176 − 40), so swapping them
    // only has to move and show Panel1.
    Panel1.setBounds({8, 176, 185, 130});
    Panel1.setVisible(false);

    // The sample shows the design's frame picture, stretched to the 81 × 31 sample box.
    Imageramka.setBitmap(ctx_.design.framePicture);
    Imageramka.setStretch(true);

    registerControls();
    wireHandlers();
}

void FormPage::registerControls() {
    // The outline editor's controls go in this call, and the frame settings' controls in the next
    // one.
    ctx_.registry.addAll(SpeedButton4, SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8,
                         sform, SpinEdit1, Label10, Edit6, UpDown6, Label11, Edit7, UpDown7,
                         Label12, Edit8, UpDown8, Label13, Edit9, UpDown9, label3, spinedit2);
    ctx_.registry.addAll(CheckBox1, Panel2, Edit1, UpDown1, Edit2, UpDown2, Edit3, UpDown3, Image2,
                         Panel1, Edit4, UpDown4, Edit5, UpDown5, Imageramka, SpeedButton2,
                         CheckBox2, CheckBox7, Panel3);
}

// Each control event is bound to the handler of the same name. The up/down clicks pass on which
// arrow was pressed.
void FormPage::wireHandlers() {
    SpeedButton4.onClick = [this] { SpeedButton4Click(); };
    SpeedButton5.onClick = [this] { SpeedButton5Click(); };
    SpeedButton6.onClick = [this] { SpeedButton6Click(); };
    SpeedButton7.onClick = [this] { SpeedButton7Click(); };
    SpeedButton8.onClick = [this] { SpeedButton8Click(); };
    sform.onMouseMove = [this](const MouseEvent& e) { sformMouseMove(e); };
    sform.onMouseUp = [this](const MouseEvent& e) { sformMouseUp(e); };
    SpinEdit1.onChange = [this] { SpinEdit1Change(); };
    spinedit2.onChange = [this] { spinedit2Change(); };
    Edit6.onChange = [this] { Edit6Change(); };
    Edit7.onChange = [this] { Edit7Change(); };
    Edit8.onChange = [this] { Edit8Change(); };
    Edit9.onChange = [this] { Edit9Change(); };
    UpDown6.onClick = [this](UpDownButton b) { UpDown6Click(b); };
    UpDown7.onClick = [this](UpDownButton b) { UpDown7Click(b); };
    UpDown8.onClick = [this](UpDownButton b) { UpDown8Click(b); };
    UpDown9.onClick = [this](UpDownButton b) { UpDown9Click(b); };

    // The check boxes call their Click handlers on onChange. Panel3 takes a plain click.
    CheckBox1.onChange = [this] { CheckBox1Click(); };
    CheckBox2.onChange = [this] { CheckBox2Click(); };
    CheckBox7.onChange = [this] { CheckBox7Click(); };
    Panel3.onClick = [this] { Panel3Click(); };
    Edit1.onChange = [this] { Edit1Change(); };
    Edit2.onChange = [this] { Edit2Change(); };
    Edit3.onChange = [this] { Edit3Change(); };
    Edit4.onChange = [this] { Edit4Change(); };
    Edit5.onChange = [this] { Edit5Change(); };
    UpDown1.onClick = [this](UpDownButton b) { UpDown1Click(b); };
    UpDown2.onClick = [this](UpDownButton b) { UpDown2Click(b); };
    UpDown3.onClick = [this](UpDownButton b) { UpDown3Click(b); };
    UpDown4.onClick = [this](UpDownButton b) { UpDown4Click(b); };
    SpeedButton2.onClick = [this] { SpeedButton2Click(); };
}

}  // namespace velund
