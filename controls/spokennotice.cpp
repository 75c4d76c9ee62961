// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/spokennotice.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QCoreApplication>

namespace {

// A notification's appearing is what a screen reader speaks unasked: its
// name, then its description. It stands on its own under the application,
// so that the window around it is not announced again each time.
class NoticeAccessible final : public QAccessibleObject {
public:
    explicit NoticeAccessible(SpokenNotice *notice) : QAccessibleObject(notice) {}

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(QCoreApplication::instance());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text kind) const override
    {
        const auto *notice = static_cast<const SpokenNotice *>(object());
        if (kind == QAccessible::Name)
            return notice->Name();
        if (kind == QAccessible::Description)
            return notice->Text();
        return {};
    }
};

QAccessibleInterface *MakeNoticeInterface(const QString &, QObject *object)
{
    if (auto *notice = qobject_cast<SpokenNotice *>(object))
        return new NoticeAccessible(notice);
    return nullptr;
}

} // namespace

SpokenNotice::SpokenNotice(const QString &name, QObject *parent) : QObject(parent), m_name(name)
{
    static const bool installed = [] {
        QAccessible::installFactory(&MakeNoticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void SpokenNotice::Say(const QString &text)
{
    m_text = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
