#include "plan/plan_text.h"

namespace kormist {

namespace {
constexpr const char* N = "\r\n";
constexpr const char* T = "\t";
}  // namespace

std::string composePlan(const QualityTexts& values, const StageSelection& stages) {
  const auto field = [&values](int k) { return values[static_cast<size_t>(k - 1)]; };
  // Room for the texts and the plan's own lines, so the plan is put together in one piece.
  size_t room = 4096;
  for (const std::string_view value : values) room += value.size();
  std::string plan;
  plan.reserve(room);
  const auto add = [&plan](std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) plan += piece;
  };

  // Header.
  add({N, N, " Quality Plan/Inspection Checklist No.:    ", field(1), N,
       " Adhesive Bonding Application:             ", field(2), N,
       " Inspecting Authority:                     ", field(3), N, N});

  // Table of operations; its columns start at tab stops 0, 24, 40 and 56.
  add({N, "OPERATION", T, T, " Control Doc.", T, "Required by", T, " Records"});
  add({N, N, "MATERIAL RECEIPT", T, "CTL/DOC10/00", T});
  add({N, "Adherends", T, T, "CTL/DOC10/01", N, "Consumables", T, T, "CTL/DOC10/20", N, "Adhesives", T, T,
       "CTL/DOC10/50"});
  add({N, N, "MANUFACTURING PROC.", T, "CTL/DOC20/00", T, T, T, "RCD/DOC20/00"});
  if (stages.prefitting) add({N, "Prefitting", T, T, "CTL/DOC20/10", T, "Client/Insp.", T, "RCD/DOC20/10"});
  if (stages.surfacePreparation)
    add({N, "Surface Preparation", T, "CTL/DOC20/20", T, "Client/Insp.", T, "RCD/DOC20/20"});
  add({N, "Adhesive Application", T, "CTL/DOC20/30", T, "Client/Insp.", T, "RCD/DOC20/30"});
  add({N, "Bonding", T, T, T, "CTL/DOC20/40", T, "Client/Insp.", T, "RCD/DOC20/40"});
  if (stages.cure) add({N, "Cure", T, T, T, "CTL/DOC20/50", T, T, T, "RCD/DOC20/50"});
  if (stages.finalInspection) add({N, "Final Inspection", T, "CTL/DOC20/60", T, T, T, "RCD/DOC20/60"});
  if (stages.storageAndService) add({N, "Storage & Service", T, "CTL/DOC20/70", T, T, T, "RCD/DOC20/70"});

  // Control documents.
  add({N, N, N, N, "CONTROL DOCUMENTS", N, "  1- Control Method and Instruction", N,
       "  2- Record Method and Instruction", N, N, N, N, "MATERIAL RECEIPT", N, N});
  add({"CTL/DOC10/01- Adherends", N, field(4), N, N, "CTL/DOC10/20- Consumable Materials", N, field(6), N, N,
       "CTL/DOC10/50- Adhesive", N, field(9), N, N, N});
  add({"MANUFACTURING PROCESS", N, N, "1- CONTROL METHOD AND INSTRUCTIONS", N, N});
  if (stages.prefitting) add({"CTL/DOC20/10- Prefitting", N, field(10), N, N});
  if (stages.surfacePreparation) add({"CTL/DOC20/20- Surface Preparation", N, field(12), N, N});
  add({"CTL/DOC20/30- Adhesive Application", N, field(14), N, N});
  add({"CTL/DOC20/40- Bonding", N, field(16), N, N});
  if (stages.cure) add({"CTL/DOC20/50- Cure", N, field(18), N, N});
  if (stages.finalInspection) add({"CTL/DOC20/60- Final Inspection", N, field(20), N, N});
  if (stages.storageAndService)  // no line break after the service text
    add({"CTL/DOC20/70- Storage and Service", N, "PRE-USE STORAGE", N, field(22), N, "SERVICE", N,
         field(23)});

  // Record documents (Pre-use Storage and Service has none).
  add({N, N, N, N, "2- RECORD METHOD AND INSTRUCTION", N, N});
  if (stages.prefitting) add({"RCD/DOC20/10- Prefitting", N, field(11), N, N});
  if (stages.surfacePreparation) add({"RCD/DOC20/20- Surface Preparation", N, field(13), N, N});
  add({"RCD/DOC20/30- Adhesive Application", N, field(15), N, N});
  add({"RCD/DOC20/40- Bonding", N, field(17), N, N});
  if (stages.cure) add({"RCD/DOC20/50- Cure", N, field(19), N, N});
  if (stages.finalInspection) add({"RCD/DOC20/60- Final Inspection", N, field(21), N, N});
  return plan;
}

}  // namespace kormist
