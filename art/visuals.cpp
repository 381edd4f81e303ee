// stub
#include "art/jobs.h"
namespace art {
void addVisualJobs(JobList&) {}
}
