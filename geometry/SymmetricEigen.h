// Eigen decomposition of a real symmetric matrix with a fixed orientation of the eigenvectors.
#pragma once

#include <Eigen/Core>

// Eigenvalues in increasing order and unit eigenvectors as the matching columns. The columns
// form a rotation: where the solver's basis is a reflection the first eigenvector is negated, so
// the signs are reproducible. False (outputs unspecified) when the solver does not converge,
// as for a matrix holding NaN.
bool DecomposeSymmetric(const Eigen::MatrixXd& matrix, Eigen::VectorXd& eigenvalues,
                        Eigen::MatrixXd& eigenvectors);
