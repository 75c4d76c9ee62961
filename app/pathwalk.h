// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

#include <unistd.h>

// A descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    Descriptor(Descriptor &&other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Descriptor &operator=(Descriptor &&other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int Get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }

private:
    int m_fd;
};

// The file a path names, as the folder it is in and its name there.
struct Place {
    Descriptor folder;
    QByteArray name;
};

// Walks the path once, folder by folder, each held open as it is reached,
// following links as the kernel would but applying the shared-folder rule
// to each: no name is looked up again from the start, so another user who
// swaps a folder for a link on the way cannot turn the export elsewhere.
// A last part that does not exist yet is the new file's name.
bool WalkTo(const QByteArray &path, Place &place, QString &problem);
