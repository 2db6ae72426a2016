#pragma once
#include "core/units.h"
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

// Weight exports of other trackers whose shape a header line alone does not tell.
namespace TrackerFormats {

// How a file gives a weight, when the format or the reading says it.
enum class Unit { Pounds, Kilograms, Stones, Grams };

struct Reading {
    int line = 0;
    QString when;
    QString weight;
    std::optional<Unit> unit;
    QString comment;
};
struct Skipped { int line = 0; QString text; QString reason; };

struct File {
    QString format;
    std::optional<Unit> unit;
    QList<Reading> readings;
    QList<Skipped> skipped;
};

std::optional<File> read(const QString& text);
std::optional<File> readAppleHealth(QByteArrayView content);
}
