#pragma once

#include "mirel/model/model.h"
#include "mirel/model/workspace_files.h"
#include "tests/support/workbench/model_session.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

/// The message of the exception that the action throws; empty when it throws none.
std::string ErrorOf(const std::function<void()>& action);

/// The text of a file, with "|" standing for a line end.
void Load(TSerializer serialize, std::string text);
std::string Store(TSerializer serialize);

/// Such as "W1;3;A W2;4;A".
std::string RouteOf(const TJob& job);
/// The jobs on each machine, such as "J2 J1 / J1 J2".
std::string OrderOf(const TSchedule& schedule);
/// Objectives 1 to 7.
std::vector<TTime> ObjectivesOf(const TSchedule& schedule);

template <class TList>
std::string NamesOf(const TList& list)
{
    std::string names;
    for (const TID* element : list)
        names += (names.empty() ? "" : ",") + element->m_name.Str();
    return names;
}

class TModelTest : public testing::Test
{
protected:
    /// An ordinary job shop: W1, with setups, and W2; three jobs that visit both.
    static void LoadSmallShop();

    Testing::TModelSession m_session;
};
