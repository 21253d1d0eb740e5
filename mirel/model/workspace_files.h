#pragma once

// The three files of a workspace, which are also the plug-ins' exchange files. Each function writes or
// reads as the archive's direction says. Reading appends to the global lists; at the first fault it throws
// `CExcMessage` and leaves a consistent model of what came before.

class CArchive;
class TMachine;
enum class EShopType;

/// The machine park (.mch). Its mode line converts the whole park.
void SerializeMachineFile(CArchive& archive);
/// Whether reading this machine park would make the workcenters ordinary. Changes nothing.
bool DeclaresOrdinaryPark(CArchive& archive);

/// The job pool (.job). Its "Shop" line converts all jobs.
void SerializeJobFile(CArchive& archive);
/// The lowest of the present shop type and those that reading this job pool would set. Changes nothing.
EShopType FindLowestShopType(CArchive& archive);

/// The log book (.seq). A schedule that is incomplete or cyclic is reported in a message box and dropped,
/// and the reading goes on.
void SerializeSequenceFile(CArchive& archive);
/// Reads as above, and returns the number of schedules dropped.
int ReadSequenceFile(CArchive& archive);

/// The machine that a "Machine" value of a sequence file names. Throws `CExcMessage` when there is none.
TMachine* ResolveMachineRef(const char* value);

using TSerializer = void (*)(CArchive&);

/// Reads the file with one of the functions above. Also throws `CFileException`.
void LoadModelFile(const char* path, TSerializer serialize);
/// Writes the file with one of the functions above; a failure leaves an older file whole.
void SaveModelFile(const char* path, TSerializer serialize);
