// SPDX-License-Identifier: GPL-3.0-or-later
// Event handler type shared by the platform controls: a handler receives the
// control that raised the event as Sender.
#pragma once

#include <QObject>
#include <functional>

using TObject = QObject;
using TNotifyEvent = std::function<void(TObject *Sender)>;
