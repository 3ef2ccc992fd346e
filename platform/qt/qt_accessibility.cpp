/*
 * Gives widgets an accessibility interface that follows the model's role. SetAccessibleRole stores
 * the role as a property on the widget; when Qt asks for an interface, ControlFactory reads it
 * back and builds a ControlInterface. The role is read only then, so it has to be set before the
 * interface is first asked for.
 */
#include "qt_accessibility.h"

#include "peer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

// The role the model told, kept with the widget.
constexpr const char* kRoleProperty = "mordune_role";

TAccessibleRole RoleOf(QObject* object) {
    // A widget without the property yields an invalid QVariant, whose toInt is 0: arDefault.
    return object ? static_cast<TAccessibleRole>(object->property(kRoleProperty).toInt()) : arDefault;
}

// The child widgets that are shown. Hidden controls are neither seen nor
// usable, so assistive technology does not hear of them either.
QList<QWidget*> ShownChildren(const QWidget* widget) {
    QList<QWidget*> shown;
    for (QObject* child : widget->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        // isHidden looks at the child's own state, so children still count while their parent is
        // not yet on screen.
        if (w && !w->isWindow() && !w->isHidden()) shown.append(w);
    }
    return shown;
}

QAccessible::Role QtRole(TAccessibleRole role, QWidget* widget) {
    switch (role) {
    case arPane: return widget->isWindow() ? QAccessible::Window : QAccessible::Pane;
    case arText: return QAccessible::StaticText;
    case arGraphic: return QAccessible::Graphic;
    case arDefault: break;
    }
    return QAccessible::Client;
}

class ControlInterface : public QAccessibleWidget {
public:
    ControlInterface(QWidget* widget, TAccessibleRole role) : QAccessibleWidget(widget, QtRole(role, widget)) {}

    int childCount() const override { return static_cast<int>(ShownChildren(widget()).size()); }

    QAccessibleInterface* child(int index) const override {
        // The same filtered list serves childCount and indexOfChild, so the indices agree as long
        // as no child is shown or hidden in between.
        const QList<QWidget*> shown = ShownChildren(widget());
        if (index < 0 || index >= shown.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(shown.at(index));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        // An object that is no widget casts to null, which the list never holds, so the result is
        // -1.
        return static_cast<int>(ShownChildren(widget()).indexOf(qobject_cast<QWidget*>(child->object())));
    }
};

QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
    const TAccessibleRole role = RoleOf(object);
    // Null leaves the object to Qt's other factories, which supply the toolkit's own interface.
    if (role == arDefault || !object->isWidgetType()) return nullptr;
    return new ControlInterface(static_cast<QWidget*>(object), role);
}

}  // namespace

void SetAccessibleRole(QWidget* widget, TAccessibleRole role) { widget->setProperty(kRoleProperty, int(role)); }

void InstallAccessibility() { QAccessible::installFactory(ControlFactory); }
