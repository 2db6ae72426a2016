#pragma once

#include "backup/snapshots.h"

// The files the household keeps in the data folder: the accounts
// file, the two weight tables, the members' units and every member's log.
namespace HouseholdFiles {

bool isDataFile(const QString& name);
// The members of the accounts file in `folder`, with the readings of each log.
QList<Snapshots::Member> members(const QString& folder,
                                 const std::function<core::FileRead(const QString& path)>& read);
// The accounts of the accounts file in `folder`: goal and password cells.
QList<Snapshots::Account> accounts(const QString& folder,
                                   const std::function<core::FileRead(const QString& path)>& read);
// What the snapshots are told of the household's files.
Snapshots::FileSet fileSet();

} // namespace HouseholdFiles
