#pragma once
// A stored record of each member of the family that passes every check of
// its chain, shown on the member's screen ready for a save: the tables over
// the members' checks and over what a save writes start from it.
#include "ligar_membros_teste.h"
#include "tela_membro_teste.h"

#include "core/catalogo.h"
#include "core/duplicidade.h"
#include "registers/common/cadastro_tela.h"
#include "registers/common/registro_entidade.h"

#include <QSqlQuery>

namespace korv::teste {

// The IE of the reference rows' state (SP) and one that state's rule refuses.
inline const QString IE_VALIDA = QStringLiteral("110042490114");
inline const QString IE_RECUSADA = QStringLiteral("110042490115");

// A member's record: the document it is stored with and whether it is a company's.
struct DocumentoDoMembro {
    bool empresa;
    QString documento;
};

class MembroValidoTeste : public TelaAtivaDeMembroTeste {
protected:
    void SetUp() override {
        ligarMembrosDaFamilia();
        EntidadeTeste::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        semearCatalogoNoServidor();
        semearReferencias();
    }

    // Stores a record of the member that its own chain lets through, with
    // `documento`: a CNPJ for a company, a CPF for a person. A member that
    // keeps no Brazilian document stores none.
    qint64 gravarValido(const PerfilCadastro &p, const DocumentoDoMembro &d, const QString &nome = QStringLiteral("VALIDO LTDA")) {
        RegistroEntidade r = registroEmpresa(p, nome, d.empresa ? d.documento : CNPJ_C);
        if (!d.empresa) {
            for (const char *c : {"CNPJ", "IE"}) r.definir(QString::fromLatin1(c), QVariant());
            r.definir(QStringLiteral("CLASSE"), QStringLiteral("F"));
            r.definir(QStringLiteral("CPF"), d.documento);
            r.definir(QStringLiteral("RG"), QStringLiteral("123456789"));
            r.definir(QStringLiteral("indIEDest"), 2);
        }
        if (p.semDocumentos())
            for (const char *c : {"CLASSE", "CNPJ", "CPF", "IE", "RG", "indIEDest"}) r.colunas.remove(QString::fromLatin1(c));
        if (p.inscricao == PoliticaInscricao::IsentoFixo) {
            r.definir(QStringLiteral("IE"), QStringLiteral("ISENTO"));
            r.definir(QStringLiteral("indIEDest"), 2);
        }
        if (p.enderecoLivre()) {
            r.principal = EnderecoRegistro();
            r.principal.numero = QStringLiteral("500");
            r.principal.cce = QStringLiteral("1");
            r.principal.cPais = QStringLiteral("1058");
        }
        const QString erro = r.gravar(p, p.operacoes.incluir);
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        // The member's own values, where its table has the columns.
        auto definir = [&](const char *coluna, const QString &valorSql) {
            sql(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE CRS = ?").arg(p.tabela, QLatin1String(coluna), valorSql), {r.crs});
        };
        auto primeiro = [](const char *coluna, const QString &tabela) {
            return QStringLiteral("(SELECT MIN(%1) FROM %2)").arg(QLatin1String(coluna), tabela);
        };
        if (!p.tabelaEspecie.isEmpty()) definir("IDeRS", primeiro("IDeRS", p.tabelaEspecie));
        if (p.enderecoLivre()) {
            definir("ENDERECO", QStringLiteral("'RUA DO PORTO'"));
            definir("BAIRRO", QStringLiteral("'CENTRO'"));
            definir("CIDADE", QStringLiteral("'LISBOA'"));
            if (p.enderecoDigitado) definir("ZIP_CODE", QStringLiteral("'1000-001'"));
        }
        const QString classe = p.classeTela;
        if (classe == QLatin1String("SIS_FRMCADASTRO_BANCO")) {
            definir("IDtIF", primeiro("IDtRS", QStringLiteral("SIS_RS_INSTITUICAO_FINANCEIRA_IDTIPO")));
            definir("AGENCIA", QStringLiteral("'1234'"));
        } else if (classe == QLatin1String("SIS_FRMCADASTRO_ADMINISTRADORA")) {
            definir("cRSADM", primeiro("cRSADM", QStringLiteral("sis_rs_administradora_tipo")));
        } else if (classe == QLatin1String("SIS_FRMCADASTRO_TRANSPORTADORA")) {
            definir("IDtTransp", primeiro("IDtTransp", QStringLiteral("sis_transporte_frete_idtipo")));
        } else if (classe == QLatin1String("SIS_FRMCADASTRO_RAZAOAUTO")) {
            definir("cTauto", primeiro("cTauto", QStringLiteral("SIS_RS_RAZAOAUTO_TIPO")));
        } else if (classe == QLatin1String("SIS_FRMCADASTRO_CONDOMINIO")) {
            definir("cRSCOND", primeiro("cRSCOND", QStringLiteral("SIS_RS_CONDOMINIO_TIPO")));
        } else if (classe == QLatin1String("SIS_FRMCADASTRO_SOCIO")) {
            definir("PartSoc", QStringLiteral("10"));
            definir("vCAPSOCIAL", QStringLiteral("1000"));
        } else if (classe == QLatin1String("SIS_FRMCADASTRO_CONTADOR")) {
            definir("NOME_CONTADOR", QStringLiteral("'JOAO CONTADOR'"));
            definir("CRC", QStringLiteral("'SP123456'"));
            // Its own boxes keep the firm's CNPJ and the accountant's CPF.
            definir("CNPJ", QStringLiteral("'%1'").arg(d.documento));
            definir("CPF", QStringLiteral("'%1'").arg(CPF_B));
        }
        return r.crs;
    }

    // The screen of a member named as its class is, without "SIS_FRMCADASTRO_".
    TelaEntidade &abrirDoMembro(const char *membro) {
        return abrir((QStringLiteral("SIS_FRMCADASTRO_") + QLatin1String(membro)).toLatin1().constData());
    }
    // The document a member's record is stored with where the case does not
    // choose: a person's CPF for a member of persons, else a company's CNPJ.
    static DocumentoDoMembro documentoDoMembro(const PerfilCadastro &p) {
        const bool pessoa = p.classeFixa() == QLatin1String("F");
        return {!pessoa, pessoa ? CPF_A : CNPJ_A};
    }

    // The option text of a process in the catalogue, picked in the screen's
    // operation list without running its choice.
    void mostrarOpcao(TelaEntidade &t, qint32 pse) {
        const QString texto = valor("SELECT SEL FROM korvande_doc_pse_processo WHERE PSE = ?", {pse}).toString();
        t.CMBSEL->setCurrentIndex(t.CMBSEL->findText(texto));
    }
    // Shows the record `crs` in the member's screen and starts its
    // alteration, as the maintenance's alter button does.
    void mostrarParaAlterar(TelaEntidade &t, qint64 crs) {
        t.LBLPROCESSO = QStringLiteral("SEL");
        t.LBLCRS = QString::number(crs);
        t.LBLPSE = QString::number(t.perfil().operacoes.reparar);
        mostrarOpcao(t, t.perfil().operacoes.reparar);
        t.INICIAR_TELA();
        ASSERT_EQ(t.LBLCRS, QString::number(crs));
        t.BTALTERAR->click();
        ASSERT_EQ(t.LBLPROCESSO, "ALTERAR");
    }
    // The include chosen on the screen as it stands: the record shown stays
    // in every box, its key in LBLCRS unless `semChave`; the operation list
    // shows the include's option text, for a member whose save reads it.
    void incluirComoEsta(TelaEntidade &t, bool semChave) {
        t.LBLPROCESSO = QStringLiteral("INCLUIR");
        t.LBLPSE = QString::number(t.perfil().operacoes.incluir);
        mostrarOpcao(t, t.perfil().operacoes.incluir);
        if (semChave) t.LBLCRS.clear();
    }
    // Presses the save button; the number of rows it added to the member's table.
    qint64 salvarContando(TelaEntidade &t) {
        const qint64 antes = contar(t.perfil().tabela);
        dlg->limpar();
        t.BtSalvar->click();
        return contar(t.perfil().tabela) - antes;
    }
    QVariant coluna(const TelaEntidade &t, const char *col, qint64 crs) {
        return valor(QStringLiteral("SELECT %1 FROM %2 WHERE CRS = ?").arg(QLatin1String(col), t.perfil().tabela), {crs});
    }
    void apagarTudo(const PerfilCadastro &p) { sql(QStringLiteral("DELETE FROM %1").arg(p.tabela)); }
};

}  // namespace korv::teste
