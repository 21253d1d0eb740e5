#pragma once

// The documents of the six windows.

#include "mirel/app/doc_smart.h"
#include "mirel/app/window_index.h"

#include <memory>

std::unique_ptr<CDocSmart> CreateDocument(CDocTmpSmart& docTemplate);

/// The workcenters. Its changes reach the jobs and every schedule.
class CDocMch : public CDocSmart
{
public:
    using CDocSmart::CDocSmart;

    CString GetSubtitle() const override;
    bool IsEmpty() const override;
    void UpdateData(bool modified) override;
    void Serialize(CArchive& archive) override;
    void DeleteContents() override;
};

/// The jobs.
class CDocJob : public CDocSmart
{
public:
    using CDocSmart::CDocSmart;

    CString GetSubtitle() const override;
    bool IsEmpty() const override;
    void UpdateData(bool modified) override;
    void Serialize(CArchive& archive) override;
    void DeleteContents() override;
};

/// A document that is empty while no schedule is active.
class CDocSchedules : public CDocSmart
{
public:
    using CDocSmart::CDocSmart;

    bool IsEmpty() const override;
};

/// The schedules. The Gantt Chart, Objective Chart and Log Book follow it, and bear its title.
class CDocSeq : public CDocSchedules
{
public:
    using CDocSchedules::CDocSchedules;

    void SetTitle(const CString& title) override;
    CString GetSubtitle() const override;
    void UpdateData(bool modified) override;
    void UpdateFrameTitle() override;
    void Serialize(CArchive& archive) override;
    void DeleteContents() override;
    /// A file of which a schedule was dropped does not become the document's, so that no Save replaces it
    /// unasked.
    bool OnOpenDocument(const CString& path) override;

private:
    int m_dropped = 0;
};

class CDocGantt : public CDocSchedules
{
public:
    using CDocSchedules::CDocSchedules;

    CString GetSubtitle() const override;
};

class CDocObj : public CDocSchedules
{
public:
    using CDocSchedules::CDocSchedules;
};

class CDocLog : public CDocSchedules
{
public:
    using CDocSchedules::CDocSchedules;

    bool IsModifiedForTitle() const override;
};
