#pragma once
// The trade union and the estate agent as one table: each member's screen
// and company species, and the fixture that wires the second layout's
// members.
#include "../common/aparencia_teste.h"
#include "../common/regras_caixas_teste.h"
#include "../common/apoio_teste.h"
#include "../common/carimbos_teste.h"
#include "core/entidades.h"
#include "ligar_membros.h"
#include "registers/common/contato_cadastro.h"
#include "registers/common/membro_juridico_teste.h"
#include "registers/agenteimobiliario/agenteimobiliario.h"
#include "registers/agenteimobiliario/ligar.h"
#include "registers/sindicato/ligar.h"
#include "registers/sindicato/sindicato.h"
#include "ui/registro_telas.h"

#include <QTest>

using namespace korv;
using namespace korv::teste;

namespace {

// One member: how the test opens and unloads its screen, its operations'
// option texts, and the company species the common steps include under.
struct Membro {
    const char *nome;
    MembroJuridico (*dados)();
    TelaJuridica &(*abrir)();
    void (*fechar)();
    const char *especieEmpresa;
    bool pessoaOuEmpresa;  // the species chooses a person or a company (else a company only)
};

const QList<Membro> &membros() {
    static const QList<Membro> m{
        {"sindicato", membroSindicato, abrirMembroJuridico<perfilSindicato>, fecharMembroJuridico<perfilSindicato>,
         "SINDICATO PATRONAL", false},
        {"agente imobiliario", membroCorretor, abrirMembroJuridico<perfilCorretor>, fecharMembroJuridico<perfilCorretor>, "IMOBILIARIA",
         true},
    };
    return m;
}

class Sindicato : public JuridicaTeste {
protected:
    void ligar() override { ligarMembros(); }
    void fecharTelas() override {
        for (const Membro &m : membros()) m.fechar();
    }
    using JuridicaTeste::texto;
    static QString texto(const Membro &m, qint32 pse) { return texto(m.dados(), pse); }
    // The species is picked where the layout shows it.
    static void especie(TelaJuridica &t, const QString &nome) {
        escolher(t.perfil().especieNoCadastro ? t.CMBCADASTRO : t.CMBESPECIE, nome);
    }
    // The fields of a new record but its documents; the species first.
    static void preencher(TelaJuridica &t, const QString &especieNome, const QString &nome, const QString &fantasia) {
        especie(t, especieNome);
        t.TXTNOMECLIENTE->setText(nome);
        t.TXTFANTASIA->setText(fantasia);
        cep(t.endPrincipal, QStringLiteral("01310-100"));
        t.endPrincipal->TXTNUMERO->setText(QStringLiteral("500"));
        t.MSKTELEFONE->setMaskText(QStringLiteral("3333-4444"));
        t.TXTSITE->setText(QStringLiteral("WWW.EXEMPLO.ORG"));
    }
    // A company with its CNPJ and state registration; returns its key (0: not saved).
    qint64 incluirEmpresa(const Membro &m, TelaJuridica &t, const QString &nome, const QString &fantasia,
                          const QString &cnpj) {
        escolherOperacao(t, texto(m, t.perfil().operacoes.incluir));
        EXPECT_EQ(t.LBLPROCESSO, "INCLUIR");
        preencher(t, QString::fromUtf8(m.especieEmpresa), nome, fantasia);
        EXPECT_EQ(t.CMBCLASSE->currentText(), "PESSOA JURIDICA");
        t.MSKCNPJ->setMaskText(cnpj);
        t.OPTIE->setChecked(true);
        t.OPTIE_Click();
        t.TXTIE->setText(QStringLiteral("ISENTO"));
        if (t.CMBINDICADORIE->isEnabled() && t.CMBINDICADORIE->findText(u"2-CONTRIBUINTE ISENTO DO ICMS"_s) >= 0)
            escolher(t.CMBINDICADORIE, u"2-CONTRIBUINTE ISENTO DO ICMS"_s);
        return salvar(t);
    }
};

}  // namespace
