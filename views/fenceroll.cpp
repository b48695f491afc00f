// Roll-up, hover reveal, fading and the title rename of a fence widget.
#include "views/fencewidget.h"

#include "app/controller.h"
#include "help/helpcontext.h"
#include "views/desktopsurface.h"

#include <QCursor>
#include <QEnterEvent>
#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace qv {

namespace {

// Duration of the roll between full height and title height, in milliseconds.
constexpr int kRollMs = 160;
// Delay after the pointer leaves a temporarily opened fence before rollBackCheck decides whether
// to roll it back.
constexpr int kRollBackMs = 350;
// Duration of one fade, in milliseconds.
constexpr int kFadeMs = 220;

}  // namespace

void FenceWidget::setupRollAndFade()
{
    // The timer is single-shot, so each enter gives at most one reveal: enterEvent starts it with
    // the configured pause and leaveEvent stops it.
    hoverOpenTimer.setSingleShot(true);
    connect(&hoverOpenTimer, &QTimer::timeout, this, [this] {
        const Fence* h = host();
        // The state is checked again at timeout, because during the pause the fence may have been
        // unrolled, opened another way, or removed.
        if (!h || !h->rolledUp || temporarilyOpen)
            return;
        temporarilyOpen = true;
        // The fence is raised so its expanded body draws above neighbouring windows.
        raise();
        runRoll(modelRect.height());
    });
    rollBackTimer.setSingleShot(true);
    rollBackTimer.setInterval(kRollBackMs);
    connect(&rollBackTimer, &QTimer::timeout, this, &FenceWidget::rollBackCheck);
}

// Made on first use: most fences never roll or fade, and a desktop may
// hold thousands of them.
QVariantAnimation* FenceWidget::rollAnimator()
{
    if (!rollAnimation) {
        rollAnimation = new QVariantAnimation(this);
        rollAnimation->setDuration(kRollMs);
        rollAnimation->setEasingCurve(QEasingCurve::OutCubic);
        // Each animation step resizes the widget to the interpolated height.
        connect(rollAnimation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& v) { applyHeight(v.toInt()); });
    }
    return rollAnimation;
}

QVariantAnimation* FenceWidget::fadeAnimator()
{
    if (!opacityAnimation) {
        opacityAnimation = new QVariantAnimation(this);
        opacityAnimation->setDuration(kFadeMs);
        connect(opacityAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            if (opacityEffect)
                opacityEffect->setOpacity(v.toDouble());
        });
        // When a fade ends, finishOpacityAnimation either hides the widget or drops the effect.
        connect(opacityAnimation, &QVariantAnimation::finished, this, &FenceWidget::finishOpacityAnimation);
    }
    return opacityAnimation;
}

void FenceWidget::runRoll(int toHeight)
{
    QVariantAnimation* roll = rollAnimator();
    // Stopping first and starting from the current height lets a roll that reverses mid-animation
    // continue smoothly instead of jumping.
    roll->stop();
    roll->setStartValue(height());
    roll->setEndValue(toHeight);
    roll->start();
    update();
}

void FenceWidget::setTemporarilyOpen(bool open)
{
    const Fence* h = host();
    // Nothing happens unless the host is rolled up and the state really changes, so repeated calls
    // do not restart the animation.
    if (!h || !h->rolledUp || temporarilyOpen == open)
        return;
    temporarilyOpen = open;
    if (open)
        raise();
    // Opening animates to the stored full height; closing animates back to the title height.
    runRoll(open ? modelRect.height() : titleHeight());
}

void FenceWidget::rollBackCheck()
{
    // The real pointer, not the last enter/leave: a leave that came back in
    // time keeps the fence open. A running title edit or a drag of this fence
    // keeps it open too.
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    if (titleEditor || dragMode != Idle)
        return;
    setTemporarilyOpen(false);
}

void FenceWidget::enterEvent(QEnterEvent* event)
{
    // The underMouse flag is read by updateOpacity and by computeTabRects, which narrows the tab
    // area while the pointer is over the fence.
    underMouse = true;
    // Coming back in before the roll-back delay ends cancels the pending roll-back.
    rollBackTimer.stop();
    const Fence* h = host();
    if (h && h->rolledUp && !temporarilyOpen) {
        switch (controller->document().settings.rollOpen) {
        case RollOpen::Hover:
            setTemporarilyOpen(true);
            break;
        case RollOpen::Pause:
            // A negative pause setting is clamped to 0, which reveals the fence on the next
            // event-loop pass.
            hoverOpenTimer.start(std::max(0, controller->document().settings.rollPauseMs));
            break;
        case RollOpen::Click:
            break;
        }
    }
    // An invisible-until-hover fence fades in through the animated path.
    if (h && h->invisibleUntilHover)
        updateOpacity(true);
    update();
    QWidget::enterEvent(event);
}

void FenceWidget::leaveEvent(QEvent* event)
{
    underMouse = false;
    hoverOpenTimer.stop();
    // Only a temporary opening rolls back, and only after kRollBackMs, once rollBackCheck has
    // checked the real pointer position.
    if (temporarilyOpen)
        rollBackTimer.start();
    unsetCursor();
    const Fence* h = host();
    if (h && h->invisibleUntilHover)
        updateOpacity(true);
    update();
    QWidget::leaveEvent(event);
}

void FenceWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const Fence* h = host();
    // Only a left double click on the title bar of an unlocked host toggles roll-up; clicks on the
    // close button or below the title are accepted and do nothing.
    if (event->button() != Qt::LeftButton || p.y() >= titleHeight() || !h || h->locked
        || closeButtonRect().contains(p)) {
        event->accept();
        return;
    }
    // Ends any drag or tab press begun by the first click of the double click.
    dragMode = Idle;
    pressedTab.clear();
    const bool wasRolled = h->rolledUp;
    temporarilyOpen = false;
    // The height is read before updateFence, so the animation starts from what is on screen no
    // matter what the update does to the geometry.
    const int from = height();
    controller->updateFence(id, [wasRolled](Fence& f) { f.rolledUp = !wasRolled; });
    QVariantAnimation* roll = rollAnimator();
    roll->stop();
    roll->setStartValue(from);
    // Unrolling animates to the stored full height; rolling up animates to the title height.
    roll->setEndValue(wasRolled ? modelRect.height() : titleHeight());
    roll->start();
    event->accept();
}

// --- Fading ---

void FenceWidget::updateOpacity(bool animate)
{
    const bool hidden = controller->hiddenByQuickHide(id);
    const Fence* h = host();
    // Hovering, a temporary opening or a running title edit keeps an invisible-until-hover fence
    // visible, but quick hide overrides all of them.
    const bool invisible = h && h->invisibleUntilHover && !underMouse && !temporarilyOpen && !titleEditor;
    const double target = (invisible || hidden) ? 0.0 : 1.0;
    // Fully shown at once: no effect to make (and drop again), only a show
    // for a fence not shown yet, as at start-up.
    if (target >= 1.0 && !opacityEffect && (isVisible() || !animate)) {
        show();
        return;
    }
    // A new effect starts at opacity 1 on a visible widget and at 0 on a hidden one, so a fade-in
    // from hidden starts fully transparent.
    if (!opacityEffect) {
        opacityEffect = new QGraphicsOpacityEffect(this);
        opacityEffect->setOpacity(isVisible() ? 1.0 : 0.0);
        setGraphicsEffect(opacityEffect);
    }
    // Shown at opacity 0 while only invisible-until-hover: it must keep
    // receiving the pointer.
    if (!hidden)
        show();
    if (animate) {
        QVariantAnimation* fade = fadeAnimator();
        fade->stop();
        fade->setStartValue(opacityEffect->opacity());
        fade->setEndValue(target);
        fade->start();
        return;
    }
    if (opacityAnimation)
        opacityAnimation->stop();
    opacityEffect->setOpacity(target);
    // Only quick hide actually hides the widget; a fence that is just invisible until hover stays
    // shown at opacity 0.
    if (target <= 0.01 && hidden)
        hide();
    if (target >= 1.0) {
        setGraphicsEffect(nullptr);  // deletes the effect
        opacityEffect = nullptr;
    }
}

void FenceWidget::finishOpacityAnimation()
{
    if (!opacityEffect)
        return;
    // The rule matches the direct path: hide only for quick hide, and drop the effect once fully
    // opaque, with a 0.01 tolerance at both ends for floating-point values.
    if (opacityEffect->opacity() <= 0.01 && controller->hiddenByQuickHide(id)) {
        hide();
        return;
    }
    if (opacityEffect->opacity() >= 0.99) {
        setGraphicsEffect(nullptr);
        opacityEffect = nullptr;
    }
}

// --- Title rename ---

void FenceWidget::startTitleRename(const QString& fenceId)
{
    const QString target = fenceId.isEmpty() ? activeId() : fenceId;
    if (titleEditor)
        return;
    const Fence* f = controller->document().fence(target);
    // With no title bar, or with a tab strip, there is no single title to edit in place, so a
    // modal dialog asks for the name.
    if (titleHeight() == 0 || hasTabs()) {
        const helpctx::Guard help("vallas-renombrar");
        QPointer<FenceWidget> self(this);
        bool ok = false;
        const QString text = QInputDialog::getText(this, tr("Renombrar el cerco"), tr("Nombre:"), QLineEdit::Normal,
                                                   f ? f->title : QString(), &ok);
        // The modal dialog runs a nested event loop, so the widget may be destroyed before it
        // returns; the QPointer check skips the update in that case.
        if (ok && self) {
            const QString title = text.trimmed();
            controller->updateFence(target, [title](Fence& fence) { fence.title = title; });
        }
        return;
    }
    renameTarget = target;
    // The inline editor covers the title bar, inset 8 px on the left and right and 2 px on the top
    // and bottom.
    titleEditor = new QLineEdit(f ? f->title : QString(), this);
    titleEditor->setAlignment(Qt::AlignCenter);
    titleEditor->setGeometry(8, 2, width() - 16, titleHeight() - 4);
    titleEditor->selectAll();
    // The event filter sends Return, Enter, Escape and focus loss to finishTitleRename.
    titleEditor->installEventFilter(this);
    titleEditor->show();
    titleEditor->setFocus();
    // Because titleEditor is now set, an invisible-until-hover fence becomes fully visible at once
    // for the whole edit.
    updateOpacity(false);
    update();
}

void FenceWidget::finishTitleRename(bool commit)
{
    if (!titleEditor)
        return;
    QLineEdit* editor = titleEditor;
    // The pointer is cleared first, so a re-entrant call, such as a focus-out triggered by hiding
    // the editor, returns early instead of committing twice.
    titleEditor = nullptr;
    editor->removeEventFilter(this);
    const QString text = editor->text().trimmed();
    editor->hide();
    // The editor is deleted later rather than at once, because this code can run from inside the
    // editor's own event filter.
    editor->deleteLater();
    if (commit)
        controller->updateFence(renameTarget, [text](Fence& f) { f.title = text; });
    renameTarget.clear();
    update();
}

bool FenceWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == titleEditor) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                finishTitleRename(true);
                return true;
            }
            if (key == Qt::Key_Escape) {
                finishTitleRename(false);
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            finishTitleRename(true);
            // Losing focus commits the edit, but returns false so the editor still handles the
            // focus event.
            return false;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace qv
