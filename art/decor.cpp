// stub
#include "art/jobs.h"
namespace art {
void addDecorJobs(JobList&) {}
}
