// stub
#include "art/jobs.h"
namespace art {
void addShooterJobs(JobList&) {}
}
