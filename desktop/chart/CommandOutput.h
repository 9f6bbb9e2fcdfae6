// What every mode of quorvel-chart says and writes the same way: messages on
// standard error after the program's name, usage errors with the hint to
// --help, files written whole or not at all.
#pragma once

#include "messages/Message.h"

#include <QByteArray>
#include <QString>
#include <string_view>

namespace chart::command {

inline constexpr const char *Program = "quorvel-chart";

void report(const QString &message);
// Reports message and the hint to --help; answers ChartCommand::UsageError.
int usageError(const QString &message);
// Writes data to path ("-": standard output) whole or not at all.
bool save(const QString &path, const QByteArray &data);

std::string_view utf8(const QByteArray &bytes);
QString said(const messages::Message &message, messages::Language language);

} // namespace chart::command
