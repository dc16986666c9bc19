#pragma once
// The authorised entity (type 12): the legal-entity template with its
// authorisation type in the register combo, a person or a company, and the
// principal client, supplier or carrier it acts for, kept in
// SIS_RS_RAZAOAUTO_RELRAZAO.
#include "registers/common/tela_juridica.h"
#include "registers/common/tipo_proprio.h"

namespace korv {

const PerfilCadastro &perfilRazaoAuto();
// The option texts of its operations in the catalogue.
QVector<QPair<qint32, QString>> processosRazaoAuto();

class SIS_FRMCADASTRO_RAZAOAUTO : public TelaJuridica {
public:
    SIS_FRMCADASTRO_RAZAOAUTO();
    ~SIS_FRMCADASTRO_RAZAOAUTO() override;

    // The authorisation type's code (LBLcTauto).
    const QString &LBLcTauto() const { return m_tipo.codigo; }
    // This screen's names of the principal's key and of its head office's
    // key, held in the template's principal labels.
    QString &LBLCRSPRI;
    QString &LBLCODMATRIZPRI;
    QLabel *LBLCRSPRIV;  // the principal's key, beside its name

    // The authorisation type decides the class and the principal's kinds.
    void autorizacaoEscolhida();
    // The print of the hidden print button: it prints only in the report
    // and mailing modes, which this screen never takes.
    void IMPRESSAO();

    // Its own parts of the template's block: the principal and the reference.
    void blocoMostrarObjetos() override;
    void blocoParaRegistro(RegistroEntidade &r) override;
    void blocoDoRegistro(const RegistroEntidade &r) override;
    void blocoGravar(Conexao &c, bool inclusao, const std::function<void(int, const char *)> &etapa) override;

private:
    BlocoTipoProprio m_tipo;
};

}  // namespace korv
