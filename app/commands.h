#pragma once
// The headless subcommands. Each writes only to the streams it is given and returns the
// process exit status (exit_status.h).
#include <iosfwd>

#include "cli_options.h"
#include "model/record.h"

namespace tindrel::app {

int runEstimateCommand(const model::ShedConfig& record, EstimateFormat format, std::ostream& out);
// The lumber takeoff: member list, shopping list and cutting plan; the kerf in inches.
int runTakeoffCommand(const model::ShedConfig& record, EstimateFormat format, double kerf,
                      std::ostream& out);
int runFramingCommand(const model::ShedConfig& record, std::ostream& out);
// Draws the design headless into a PNG file; problems go to `err`.
int runRenderCommand(const model::ShedConfig& record, const RenderOptions& options,
                     std::ostream& err);

// Writes the building plans as a PDF file; problems go to `err`.
int runPlansCommand(const model::ShedConfig& record, const PlansOptions& options,
                    std::ostream& err);
// Writes the 3D model of the view as a binary glTF file; problems go to `err`.
int runExportCommand(const model::ShedConfig& record, const ExportOptions& options,
                     std::ostream& err);

}  // namespace tindrel::app
