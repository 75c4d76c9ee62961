// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

// A message for a screen reader alone: shown nowhere, said when Say() is
// called, as a desktop notification is. It keeps its text until the next
// Say(), for a screen reader that asks again.
class SpokenNotice final : public QObject {
    Q_OBJECT
public:
    // `name` comes first in what is said, then the text.
    SpokenNotice(const QString &name, QObject *parent);

    void Say(const QString &text);
    QString Name() const { return m_name; }
    QString Text() const { return m_text; }

private:
    QString m_name;
    QString m_text;
};
